// The auto-player on tiny boards and on the shipped levels: it wins what one shot wins, never
// fires outside the cone or somewhere it did not predict, and every shipped level loads, passes
// the playability check and is won on a sample.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_check.h"
#include "levelplay/data/level_loader.h"
#include "tools/autoplay_pool.h"
#include "tools/autoplay_run.h"

namespace qv {
namespace {

std::shared_ptr<GameObjectsSet> Catalog() {
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    EXPECT_TRUE(catalog) << catalog.error();
    return catalog ? catalog.value() : nullptr;
}

std::shared_ptr<GameConstructSet> OneLevel(const std::string& text) {
    auto catalog = Catalog();
    if (!catalog) return nullptr;
    auto level = ParseLevel(text, "tiny.json", *catalog);
    EXPECT_TRUE(level) << level.error();
    if (!level) return nullptr;
    auto set = std::make_shared<GameConstructSet>();
    set->gOSet = catalog;
    set->levelSets = std::make_shared<GameConstructSet::LevelList>(1, level.value());
    return set;
}

std::shared_ptr<GameConstructSet> Shipped() {
    auto catalog = Catalog();
    if (!catalog) return nullptr;
    auto list = LoadLevelListFile(std::string(QV_SOURCE_CONTENT) + "/levels.json", catalog);
    EXPECT_TRUE(list) << list.error();
    return list ? list.value() : nullptr;
}

// Two red bubbles on the ceiling, one move: only a shot beside them wins. The board holds one
// colour, so every ball is red.
constexpr const char* kPairOnTheCeiling = R"({"vertSize": 8, "horSize": 11,
  "levelMission": {"movesConstrain": 1, "gameTargetID": 400001},
  "cells": [{"row": 2, "column": 0, "gridObjects": [{"id": 10}]},
            {"row": 2, "column": 1, "gridObjects": [{"id": 10}]}]})";

// A red pair on the ceiling above a ledge of stones that leaves only two cells at the left wall
// open: a straight line through the gap runs into the wall, so every way up is a bank shot.
constexpr const char* kPairAboveALedge = R"({"vertSize": 12, "horSize": 11,
  "levelMission": {"movesConstrain": 1, "gameTargetID": 400002, "gameTargetCount": 2},
  "cells": [{"row": 2, "column": 5, "gridObjects": [{"id": 10}]},
            {"row": 2, "column": 6, "gridObjects": [{"id": 10}]},
            {"row": 2, "column": 10, "gridObjects": [{"id": 16}]},
            {"row": 3, "column": 9, "gridObjects": [{"id": 16}]},
            {"row": 4, "column": 10, "gridObjects": [{"id": 16}]},
            {"row": 5, "column": 9, "gridObjects": [{"id": 16}]},
            {"row": 6, "column": 2, "gridObjects": [{"id": 16}]},
            {"row": 6, "column": 3, "gridObjects": [{"id": 16}]}, {"row": 6, "column": 4, "gridObjects": [{"id": 16}]},
            {"row": 6, "column": 5, "gridObjects": [{"id": 16}]}, {"row": 6, "column": 6, "gridObjects": [{"id": 16}]},
            {"row": 6, "column": 7, "gridObjects": [{"id": 16}]}, {"row": 6, "column": 8, "gridObjects": [{"id": 16}]},
            {"row": 6, "column": 9, "gridObjects": [{"id": 16}]}, {"row": 6, "column": 10, "gridObjects": [{"id": 16}]}]})";

TEST(AutoPlayer, WinsAOneShotLevelWithItsOnlyShot) {
    for (const char* level : {kPairOnTheCeiling, kPairAboveALedge}) {
        auto set = OneLevel(level);
        ASSERT_TRUE(set);
        AutoplayOutcome o = AutoplayLevel(set, 0, 1);
        EXPECT_EQ(o.result, "Win") << level;
        EXPECT_EQ(o.stats.shots, 1) << level;
        EXPECT_EQ(o.stats.offAim, 0) << level;
        EXPECT_EQ(o.stats.outsideCone, 0) << level;
    }
}

TEST(SkillModel, PlayersByName) {
    struct Case {
        const char* name;
        bool known;
        float aimError, aimSeconds;
        SwapHabit swaps;
    };
    const Case cases[] = {
        {"exact", true, 0.0f, 0.0f, SwapHabit::WhenBetter},
        {"careful", true, 0.5f, 1.2f, SwapHabit::WhenBetter},
        {"casual", true, 1.5f, 2.0f, SwapHabit::WhenStuck},
        {"clumsy", false, 0.0f, 0.0f, SwapHabit::WhenBetter},
    };
    for (const Case& c : cases) {
        SkillModel m;
        ASSERT_EQ(SkillByName(c.name, m), c.known) << c.name;
        if (!c.known) continue;
        EXPECT_EQ(m.name, c.name);
        EXPECT_FLOAT_EQ(m.aimErrorDegrees, c.aimError) << c.name;
        EXPECT_FLOAT_EQ(m.aimSeconds, c.aimSeconds) << c.name;
        EXPECT_EQ(m.swaps, c.swaps) << c.name;
    }
}

// Against the clock a person aims before each shot; without one the aiming costs nothing.
TEST(AutoPlayer, AimingTakesItsTimeAgainstTheClock) {
    std::string timed = kPairOnTheCeiling;
    timed.replace(timed.find("\"movesConstrain\": 1"), 19, "\"timeConstrain\": 30");
    auto set = OneLevel(timed);
    ASSERT_TRUE(set);
    AutoplayRunSettings exact, careful;
    careful.player.skill = CarefulPlayer();
    AutoplayOutcome fast = AutoplayLevel(set, 0, 1, exact), slow = AutoplayLevel(set, 0, 1, careful);
    EXPECT_TRUE(fast.won);
    EXPECT_TRUE(slow.won);
    EXPECT_GE(slow.frames - fast.frames, static_cast<long long>(1.2f / exact.frameTime) - 1);
}

// A shaky hand moves some shots off the cell it chose, but never outside the launch cone.
TEST(AutoPlayer, AShakyHandStaysInTheCone) {
    auto set = Shipped();
    ASSERT_TRUE(set);
    AutoplayRunSettings casual;
    casual.player.skill = CasualPlayer();
    int offAim = 0;
    for (unsigned seed = 1; seed <= 2; ++seed) {
        AutoplayOutcome o = AutoplayLevel(set, 9, seed, casual);
        EXPECT_EQ(o.stats.outsideCone, 0) << seed;
        offAim += o.stats.offAim;
    }
    EXPECT_GT(offAim, 0);
}

// The Rainbow handed out on its lesson level is used there.
TEST(AutoPlayer, UsesTheBoosterALevelHandsOut) {
    auto set = Shipped();
    ASSERT_TRUE(set);
    AutoplayRunSettings careful;
    careful.player.skill = CarefulPlayer();
    int used = 0;
    for (unsigned seed = 1; seed <= 3; ++seed)
        used += AutoplayLevel(set, 4, seed, careful).stats.boostersUsed;
    EXPECT_GE(used, 1);
}

TEST(AutoPlayer, RepeatsItselfForASeed) {
    auto set = Shipped();
    ASSERT_TRUE(set);
    AutoplayOutcome a = AutoplayLevel(set, 2, 5), b = AutoplayLevel(set, 2, 5);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.movesLeft, b.movesLeft);
    EXPECT_EQ(a.stats.shots, b.stats.shots);
    EXPECT_EQ(a.frames, b.frames);
}

// Child processes bring back what the same run gives in this process, in the order asked.
TEST(AutoPlayer, RunsInChildProcessesMatchRunsInProcess) {
    auto set = Shipped();
    ASSERT_TRUE(set);
    const std::vector<AutoplayJob> jobs = {{2, 5}, {0, 1}, {2, 6}};
    std::vector<AutoplayOutcome> many = AutoplayMany(set, jobs, 2);
    ASSERT_EQ(many.size(), jobs.size());
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        AutoplayOutcome here = AutoplayLevel(set, jobs[k].index, jobs[k].seed);
        EXPECT_EQ(many[k].index, jobs[k].index);
        EXPECT_EQ(many[k].seed, jobs[k].seed);
        EXPECT_EQ(many[k].result, here.result);
        EXPECT_EQ(many[k].score, here.score);
        EXPECT_EQ(many[k].stats.shots, here.stats.shots);
    }
}

TEST(ShippedLevels, EveryOneLoadsAndIsPlayable) {
    auto set = Shipped();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->LevelCount(), 140);
    for (int i = 0; i < set->LevelCount(); ++i) {
        auto faults = CheckPlayable(*set->GetLevelConstructSet(i), *set->gOSet);
        EXPECT_TRUE(faults.empty()) << "level " << i + 1 << ": " << faults.front();
    }
}

// A sample across the curve: the first level, a timed one, the climber's lesson, an early boss
// and the last boss. Each move spent is a shot the player predicted, inside the cone; the early
// ones are won within three seeds (the bosses are meant to be lost now and then).
TEST(ShippedLevels, ASampleIsPlayedWithLegalPredictedShots) {
    auto set = Shipped();
    ASSERT_TRUE(set);
    for (int number : {1, 8, 11, 20, 140}) {
        bool won = false;
        for (unsigned seed = 1; seed <= 3 && !won; ++seed) {
            AutoplayOutcome o = AutoplayLevel(set, number - 1, seed);
            won = o.won;
            EXPECT_EQ(o.stats.offAim, 0) << "level " << number << " seed " << seed;
            EXPECT_EQ(o.stats.outsideCone, 0) << "level " << number << " seed " << seed;
            const MissionConstruct& m = set->GetLevelConstructSet(number - 1)->LevelMission();
            if (!o.timed) {
                EXPECT_EQ(m.MovesConstrain() - o.movesLeft, o.stats.shots) << "level " << number;
            }
        }
        if (number < 20) {
            EXPECT_TRUE(won) << "level " << number << " lost with seeds 1-3";
        }
    }
}

}  // namespace
}  // namespace qv
