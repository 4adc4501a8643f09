// The shipped curve as the plan promises it: bosses close every section of twenty, and every
// special bubble, overlay, target kind and the clock arrive one at a time, each new thing alone.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "tools/level_gen_board.h"
#include "tools/level_gen_plan.h"

namespace qv {
namespace {

TEST(LevelPlan, SectionsEndInBossesAndBandsAreSane) {
    std::vector<LevelPlan> plan = MakeLevelPlan();
    ASSERT_EQ(plan.size(), static_cast<std::size_t>(kPlannedLevels));
    for (const LevelPlan& p : plan) {
        EXPECT_EQ(p.boss, p.number % kSectionLength == 0) << p.number;
        EXPECT_LE(p.minWinRate, p.maxWinRate) << p.number;
        EXPECT_GT(p.slack, 1.0f) << p.number;
        EXPECT_LE(p.minNeed, p.maxNeed) << p.number;
    }
    EXPECT_EQ(plan.back().section, 6) << "seven sections on the map";
}

TEST(ShippedLevels, NewThingsArriveOneAtATime) {
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    auto list = LoadLevelListFile(std::string(QV_SOURCE_CONTENT) + "/levels.json", catalog.value());
    ASSERT_TRUE(list) << list.error();
    std::set<std::string> seen;
    for (int i = 0; i < list.value()->LevelCount(); ++i) {
        const LevelConstructSet& level = *list.value()->GetLevelConstructSet(i);
        std::set<std::string> here;
        for (const auto& cell : level.cells) {
            for (const auto& o : cell.gridObjects) {
                const bool colour =
                    o.id >= gen_ids::kFirstColour && o.id < gen_ids::kFirstColour + gen_ids::kColourCount;
                // Stars come with the collect target.
                if (!colour && o.id != gen_ids::kStar) here.insert("object " + std::to_string(o.id));
            }
        }
        const MissionConstruct& m = level.LevelMission();
        here.insert("target " + std::to_string(m.GameTargetID()));
        if (m.TimeConstrain() > 0) here.insert("clock");
        std::vector<std::string> fresh;
        for (const std::string& k : here)
            if (!seen.contains(k)) fresh.push_back(k);
        if (i > 0) {
            EXPECT_LE(fresh.size(), 1u) << "level " << i + 1 << " brings " << fresh.size() << " new things";
        }
        seen.insert(here.begin(), here.end());
    }
    for (int id : {gen_ids::kStone, gen_ids::kBlocker, gen_ids::kIce, gen_ids::kAbsorber, gen_ids::kBomb,
                   gen_ids::kSkull, gen_ids::kRum, gen_ids::kChains})
        EXPECT_TRUE(seen.contains("object " + std::to_string(id))) << id << " never appears";
    for (int id :
         {gen_ids::kCollectTarget, gen_ids::kPopAllTarget, gen_ids::kTopRowTarget, gen_ids::kRaiseTarget})
        EXPECT_TRUE(seen.contains("target " + std::to_string(id))) << id << " never appears";
}

TEST(LevelGenerator, ABoardFollowsFromItsSeed) {
    const LevelPlan p = MakeLevelPlan()[30];
    EXPECT_EQ(MakeLevelBoard(p, 9, 20).dump(), MakeLevelBoard(p, 9, 20).dump());
    EXPECT_NE(MakeLevelBoard(p, 9, 20).dump(), MakeLevelBoard(p, 10, 20).dump());
}

}  // namespace
}  // namespace qv
