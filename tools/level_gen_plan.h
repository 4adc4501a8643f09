#pragma once
// The plan of the shipped levels: one entry per level, in play order, with its idea in one line,
// the lesson it teaches (if any), its board's design, its target and clock, and how often the
// proof's careful player must win it. docs/levels.md shows the plan as a table; the generator
// (level_gen.h) turns each entry into a level file and fits its limit to the measured need.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/level_design.h"

namespace qv {

enum class PlanGoal { PopAll, Collect, TopRow, Raise };

// Where a level stands on its section's climb: the first levels of a section rise, a breather
// follows each peak, and the boss closes the section as its hardest level.
enum class PlanRole { Climb, Peak, Breather, Boss };

struct LevelPlan {
    int number = 1;  // as the player sees it, from 1
    std::string idea;
    // The one thing the level is the first to bring (a tutorial topic, tutorial_topics.h), or empty.
    std::string lesson;
    int section = 0;  // map section of 20 levels
    PlanRole role = PlanRole::Climb;
    PlanGoal goal = PlanGoal::PopAll;
    bool timed = false;
    Design design;
    int topRowCount = 0;  // top-row levels: cells of the ceiling to free (0: the kind's default)
    // The boards of this level are drawn from this seed instead of the run's (0: the run's): a
    // level whose first draws missed its band on the proof's seeds was drawn again.
    std::uint64_t seed = 0;
    // New bubbles take only the colours still on the board: the end of a clear-the-board level
    // is not stalled by colours that have gone.
    bool currentColours = false;
    // The band of win rates the careful player (autoplay_player.h) must reach.
    float minWinRate = 0.0f;
    float maxWinRate = 1.0f;
    // A board that the careful player clears in fewer moves (or seconds / 3 on a timed level)
    // is too plain for its place; more than maxNeed is a slog.
    int minNeed = 3;
    int maxNeed = 40;
};

inline constexpr int kPlannedLevels = 140;
// Rows of bubbles the level's view shows below the header when it starts.
inline constexpr int kRowsInView = 11;
inline constexpr int kSectionLength = 20;

// Seeds the generator measures and tunes with; the proof (make levels-check) uses seeds it never
// sees.
inline constexpr int kTuneSeedFirst = 1;
inline constexpr int kTuneSeeds = 40;
inline constexpr int kProofSeedFirst = 1000;
inline constexpr int kProofSeeds = 100;

// A move limit is the median need of the tuning runs times (1 + margin), rounded up; the
// generator takes the first margin of this ladder whose win rate on the tuning seeds falls
// inside the band's middle.
inline constexpr float kMarginLadder[] = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f,
                                          0.5f, 0.6f,  0.8f, 1.0f,  1.3f, 1.6f,  2.0f};

std::vector<LevelPlan> MakeLevelPlan();
const char* ToString(PlanGoal goal);
const char* ToString(PlanRole role);

}  // namespace qv
