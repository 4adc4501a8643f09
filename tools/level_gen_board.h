#pragma once
// One level's board from its plan entry: the shape, the colours in clusters, the special bubbles,
// the overlays and the mission, as the level file's JSON. Deterministic from the seed. The limit
// (moves or seconds) is left to the generator, which measures the board first.

#include <cstdint>
#include <nlohmann/json.hpp>

#include "tools/level_gen_plan.h"

namespace qv {

inline constexpr int kGenHorSize = 11;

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

// The level with `limit` moves (or seconds on a timed level).
nlohmann::json MakeLevelBoard(const LevelPlan& plan, std::uint64_t seed, int limit);

// The same level with another limit.
void SetLevelLimit(nlohmann::json& level, bool timed, int limit);

// The level as text: the mission first, then one cell per line.
std::string LevelText(const nlohmann::json& level);

}  // namespace qv
