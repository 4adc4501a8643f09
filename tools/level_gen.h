#pragma once
// The level generator: turns the difficulty plan into levels and proves each with the auto-player.
// For every plan entry it makes a board, lets the auto-player play it with a generous limit to
// learn how many moves (or seconds) the board takes, sets the limit to that need times the plan's
// slack, and then nudges the limit until the win rate lies in the plan's band. A board that the
// auto-player cannot clear even with room to spare, or that fails the playability check, is
// replaced by another one. Everything follows from the seed.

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
    int measureSeeds = kPlanSeeds;  // auto-player runs per board and per tuning round (seeds 1..K)
    int workers = 0;                // child processes at once; 0 = every core
    int boardAttempts = 10;
    int tuneRounds = 10;
    int firstLevels = kPlannedLevels;  // only the first N plan entries (for quick tries)
};

struct GeneratedLevelInfo {
    int number = 0;
    int attempts = 0;
    bool timed = false;
    int limit = 0;
    float winRate = 0.0f;
    bool inBand = false;
};

// Writes `listPath` (the level list) and levels/level_NNN.json beside it. Progress lines go to
// `log`. False with one message in `error` when the catalog rejects a generated level.
bool GenerateLevels(const std::shared_ptr<GameObjectsSet>& catalog, const LevelGenSettings& settings,
                    const std::string& listPath, std::ostream& log, std::vector<GeneratedLevelInfo>& info,
                    std::string& error);

}  // namespace qv
