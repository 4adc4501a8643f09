#pragma once
// The difficulty plan of the shipped levels: one entry per level, in play order, saying what the
// level teaches, how its board is made and how often the auto-player must win it. docs/levels.md
// explains the curve; the generator (level_gen.h) turns each entry into a level.

#include <string>
#include <vector>

namespace qv {

enum class PlanGoal { PopAll, Collect, TopRow, Raise };

struct PlanSpecials {
    int stones = 0;
    int blockers = 0;
    int ice = 0;
    int chains = 0;
    int absorbers = 0;
    int bombs = 0;
    int skulls = 0;
    int rum = 0;
};

enum class PlanShape { Full, Funnel, Diamond, Columns, Arch };

struct LevelPlan {
    int number = 1;  // as the player sees it, from 1
    std::string lesson;
    int section = 0;  // map section of 20 levels
    bool boss = false;
    bool breather = false;
    PlanGoal goal = PlanGoal::PopAll;
    bool timed = false;
    int colours = 3;
    int rows = 4;  // filled rows below the service rows
    PlanShape shape = PlanShape::Full;
    float cluster = 0.7f;  // chance a bubble takes a neighbour's colour
    int stars = 0;         // collect levels
    int topRowCount = 0;   // top-row levels: cells of row 2 to free (0: the kind's default)
    PlanSpecials specials;
    // A board the auto-player clears in fewer moves than this is too plain for its place; timed
    // levels count three seconds a move.
    int minNeed = 3;
    // More than this and the board is a slog rather than a challenge.
    int maxNeed = 40;
    // Moves (or seconds) over what the auto-player needed when the generator measured the board.
    float slack = 1.5f;
    float minWinRate = 0.0f;
    float maxWinRate = 1.0f;
};

inline constexpr int kPlannedLevels = 140;
inline constexpr int kSectionLength = 20;
// Auto-player runs (seeds 1..K) each level is tuned and checked with.
inline constexpr int kPlanSeeds = 24;

std::vector<LevelPlan> MakeLevelPlan();
const char* ToString(PlanGoal goal);

}  // namespace qv
