#pragma once
// The level map (build index 1): the sections with every level's button on the winding road, the
// coins and lives in the header, "Play N" for the next level, the life shop and the settings.

#include <memory>
#include <string>
#include <vector>

namespace qv {

class GameConstructSet;
class MapController;
class Runtime;
struct GameScenesOptions;

inline constexpr int kLevelsPerMapSection = 20;

// The map's large pictures, one section each: painted ahead while the loading window shows.
std::vector<std::vector<std::string>> MapPictures(int levelCount);

MapController* BuildMapScene(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels,
                             const GameScenesOptions& options);

}  // namespace qv
