#pragma once
// The level generator: turns the plan into level files and fits each limit to the board. For every
// plan entry it designs the board (level_design.h), lets the careful player (autoplay_player.h)
// play it on the tuning seeds with room to spare to learn how many moves (or seconds) it takes,
// and sets the limit to the median need plus the margin that brings the win rate into the plan's
// band. A board that the player cannot clear even with room to spare, that is won by its first
// shot too often, whose need lies outside the plan's bounds, or whose shape another level already
// has, is designed again with the next seed. Everything follows from the seed; the proof's seeds
// are never used here.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "tools/level_gen_plan.h"

namespace qv {

class GameObjectsSet;

struct LevelGenSettings {
    std::uint64_t seed = 1;
    int measureSeeds = kTuneSeeds;  // careful-player runs per board (seeds kTuneSeedFirst…)
    int workers = 0;                // child processes at once; 0 = every core
    int boardAttempts = 12;
    int firstLevels = kPlannedLevels;  // only the first N plan entries (for quick tries)
    // Only these levels (from 1) are designed and tuned again; the others are read from the
    // existing files beside the list (empty: all).
    std::vector<int> only;
};

struct GeneratedLevelInfo {
    int number = 0;
    int attempts = 0;
    bool timed = false;
    int limit = 0;
    double medianNeed = 0;
    float margin = 0;
    float winRate = 0.0f;
    float firstShotRate = 0.0f;
    bool inBand = false;
};

// The most wins a level may owe to its first shot.
inline constexpr float kMaxFirstShotWins = 0.1f;
// The generator keeps half that on its own seeds, so that chance on the proof's seeds does not
// push a level over.
inline constexpr float kTuneFirstShotWins = 0.05f;

// Writes `listPath` (the level list) and levels/level_NNN.json beside it. Progress lines go to
// `log`. False with one message in `error` when the catalog rejects a generated level.
bool GenerateLevels(const std::shared_ptr<GameObjectsSet>& catalog, const LevelGenSettings& settings,
                    const std::string& listPath, std::ostream& log, std::vector<GeneratedLevelInfo>& info,
                    std::string& error);

// The occupied cells of a level file as one text, for telling shapes apart.
std::string ShapeKey(const std::string& levelJson);

}  // namespace qv
