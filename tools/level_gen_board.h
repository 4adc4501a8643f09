#pragma once
// One level's file from its plan entry: the designed board (level_design.h) with the level's
// colours, the mission and the limit, as the level file's JSON. Deterministic from the seed. The
// limit (moves or seconds) is left to the generator, which measures the board first.

#include <cstdint>
#include <nlohmann/json.hpp>

#include "tools/level_gen_plan.h"

namespace qv {

// Catalog ids the generator places (content/catalog.json).
namespace gen_ids {
inline constexpr int kFirstColour = 10;
inline constexpr int kColourCount = 6;
inline constexpr int kStone = 16, kBlocker = 17, kIce = 18, kAbsorber = 19, kBomb = 20, kSkull = 21,
                     kRum = 22;
inline constexpr int kChains = 100000, kStar = 100001;
inline constexpr int kCollectTarget = 400000, kPopAllTarget = 400001, kTopRowTarget = 400002,
                     kRaiseTarget = 400003;
}  // namespace gen_ids

// Empty rows under the board: room for the shots to come, and for the climber to start from.
inline constexpr int kRoomBelow = 4;
inline constexpr int kClimberRoomBelow = 3;

// The level with `limit` moves (or seconds on a timed level). A `variation` above 0 tears the
// board's lower edge that deep (Design::ragged), for a shape no other level has.
nlohmann::json MakeLevelBoard(const LevelPlan& plan, std::uint64_t seed, int limit, int variation = 0);

// The same level with another limit.
void SetLevelLimit(nlohmann::json& level, bool timed, int limit);

// The level as text: the mission first, then one cell per line.
std::string LevelText(const nlohmann::json& level);

}  // namespace qv
