// The plan and the shipped levels as they should read side by side: sections of twenty that end in
// bosses, every lesson the one new thing of its board (colours included) with a tutorial card,
// shapes that differ, the files in step with the plan, and designs that always hang.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "presentation/tutorial/tutorial_topics.h"
#include "tools/level_gen.h"
#include "tools/level_gen_board.h"
#include "tools/level_gen_plan.h"

namespace qv {
namespace {

std::shared_ptr<GameConstructSet> ShippedList() {
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    EXPECT_TRUE(catalog) << catalog.error();
    if (!catalog) return nullptr;
    auto list = LoadLevelListFile(std::string(QV_SOURCE_CONTENT) + "/levels.json", catalog.value());
    EXPECT_TRUE(list) << list.error();
    return list ? list.value() : nullptr;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string ShippedLevelPath(int number) {
    char name[64];
    std::snprintf(name, sizeof name, "/levels/level_%03d.json", number);
    return std::string(QV_SOURCE_CONTENT) + name;
}

TEST(LevelPlan, SectionsEndInBossesAndEveryLevelHasItsOwnIdea) {
    const std::vector<LevelPlan> plan = MakeLevelPlan();
    ASSERT_EQ(plan.size(), static_cast<std::size_t>(kPlannedLevels));
    std::set<std::string> ideas;
    for (const LevelPlan& p : plan) {
        EXPECT_EQ(p.role == PlanRole::Boss, p.number % kSectionLength == 0) << p.number;
        EXPECT_LE(p.minWinRate, p.maxWinRate) << p.number;
        EXPECT_GE(p.minWinRate, 0.5f) << p.number << ": a limit at the median need wins half the time";
        EXPECT_LE(p.minNeed, p.maxNeed) << p.number;
        EXPECT_FALSE(p.idea.empty()) << p.number;
        EXPECT_TRUE(ideas.insert(p.idea).second) << p.number << " repeats the idea \"" << p.idea << '"';
        if (!p.lesson.empty()) {
            EXPECT_TRUE(FindTutorialTopic(p.lesson)) << p.number << ": " << p.lesson;
        }
        // Bosses sit below every other band of their section.
        if (p.role == PlanRole::Boss)
            for (const LevelPlan& q : plan)
                if (q.section == p.section && q.number != p.number) {
                    EXPECT_LT(p.minWinRate, q.minWinRate) << q.number;
                }
    }
    EXPECT_EQ(plan.back().section, 6) << "seven sections on the map";
}

// What a level brings that no level before it had is exactly its lesson, and every topic with a
// card is taught somewhere.
TEST(ShippedLevels, EveryLessonIsTheOnlyNewThingOnItsBoard) {
    auto set = ShippedList();
    ASSERT_TRUE(set);
    const std::vector<LevelPlan> plan = MakeLevelPlan();
    ASSERT_EQ(set->LevelCount(), kPlannedLevels);
    std::set<std::string> seen;
    for (int i = 0; i < set->LevelCount(); ++i) {
        std::set<std::string> fresh;
        for (const std::string& t : LevelTopics(*set->GetLevelConstructSet(i), *set->gOSet, i))
            if (seen.insert(t).second) fresh.insert(t);
        const std::string& lesson = plan[static_cast<std::size_t>(i)].lesson;
        const std::set<std::string> expected =
            lesson.empty() ? std::set<std::string>{} : std::set<std::string>{lesson};
        EXPECT_EQ(fresh, expected) << "level " << i + 1;
    }
    for (const TutorialTopic& t : TutorialTopics())
        EXPECT_TRUE(seen.contains(t.id)) << t.id << " is never taught";
}

// At least 130 shapes among the 140, and no two levels alike in shape and in what fills it.
TEST(ShippedLevels, BoardsDifferInShapeAndMix) {
    std::set<std::string> shapes, boards;
    for (int n = 1; n <= kPlannedLevels; ++n) {
        const std::string text = ReadWholeFile(ShippedLevelPath(n));
        shapes.insert(ShapeKey(text));
        std::string cells = text.substr(text.find("\"cells\""));
        EXPECT_TRUE(boards.insert(cells).second) << "level " << n << " repeats another level's board";
    }
    EXPECT_GE(shapes.size(), 130u);
}

// The files say what the plan says: target, clock, map section (the background) and where new
// colours come from.
TEST(ShippedLevels, TheFilesFollowThePlan) {
    auto set = ShippedList();
    ASSERT_TRUE(set);
    const std::vector<LevelPlan> plan = MakeLevelPlan();
    for (const LevelPlan& p : plan) {
        const LevelConstructSet& level = *set->GetLevelConstructSet(p.number - 1);
        const MissionConstruct& m = level.LevelMission();
        static const int kTargets[] = {gen_ids::kPopAllTarget, gen_ids::kCollectTarget,
                                       gen_ids::kTopRowTarget, gen_ids::kRaiseTarget};
        EXPECT_EQ(m.GameTargetID(), kTargets[static_cast<int>(p.goal)]) << p.number;
        EXPECT_EQ(m.TimeConstrain() > 0, p.timed) << p.number;
        EXPECT_EQ(level.BackGround(), p.section) << p.number;
        EXPECT_EQ(level.HorSize(), p.design.width) << p.number;
        EXPECT_EQ(level.getShootBubbleMode == NewBubbleColours::FromCurrentBoard, p.currentColours)
            << p.number;
    }
}

// docs/levels.md lists every shipped level as it is: its idea, target and limit, in order.
TEST(ShippedLevels, TheLevelListInTheDocsIsInStepWithTheFiles) {
    auto set = ShippedList();
    ASSERT_TRUE(set);
    const std::string docs = ReadWholeFile(std::string(QV_SOURCE_CONTENT) + "/../docs/levels.md");
    const std::size_t table = docs.find("### Last proof");
    ASSERT_NE(table, std::string::npos);
    std::istringstream lines(docs.substr(table));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(lines, line);) {
        if (line.size() < 2 || line[0] != '|' || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
        std::vector<std::string> cells;
        std::stringstream cut(line.substr(1));
        for (std::string cell; std::getline(cut, cell, '|');) {
            const auto a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
            cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
        }
        rows.push_back(cells);
    }
    const std::vector<LevelPlan> plan = MakeLevelPlan();
    ASSERT_EQ(rows.size(), plan.size());
    for (const LevelPlan& p : plan) {
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(p.number - 1)];
        ASSERT_GE(row.size(), 4u) << p.number;
        EXPECT_EQ(row[0], std::to_string(p.number));
        EXPECT_EQ(row[1], p.idea) << p.number;
        EXPECT_EQ(row[2], ToString(p.goal)) << p.number;
        const MissionConstruct& m = set->GetLevelConstructSet(p.number - 1)->LevelMission();
        EXPECT_EQ(row[3], m.TimeConstrain() > 0 ? std::to_string(m.TimeConstrain()) + " s"
                                                : std::to_string(m.MovesConstrain()))
            << p.number;
    }
}

// Every design of the plan, with a few seeds: it hangs from the ceiling, shows every colour it
// names, keeps specials off the ceiling row, and a collect level has its stars.
TEST(LevelDesign, EveryDesignHangsAndShowsWhatItNames) {
    for (const LevelPlan& p : MakeLevelPlan()) {
        for (std::uint64_t seed : {1ull, 77ull}) {
            const Sketch s = DesignBoard(p.design, seed);
            const std::vector<char> held = s.Held();
            std::set<int> slots;
            int stars = 0;
            for (const HexPos& c : s.Filled()) {
                EXPECT_TRUE(held[static_cast<std::size_t>(c.k * s.Width() + c.c)])
                    << p.number << " cell " << c.k << "," << c.c;
                const SketchCell& cell = s.At(c);
                if (cell.kind == SketchKind::Colour) slots.insert(cell.slot);
                if (c.k == 0) {
                    EXPECT_EQ(cell.kind, SketchKind::Colour) << p.number << ": a special on the ceiling";
                }
                stars += cell.star;
            }
            EXPECT_EQ(static_cast<int>(slots.size()), p.design.colours) << p.number;
            if (p.goal == PlanGoal::Collect) {
                EXPECT_GE(stars, 2) << p.number;
            }
        }
    }
}

TEST(LevelGenerator, ABoardFollowsFromItsSeed) {
    const LevelPlan p = MakeLevelPlan()[30];
    EXPECT_EQ(MakeLevelBoard(p, 9, 20).dump(), MakeLevelBoard(p, 9, 20).dump());
    EXPECT_NE(MakeLevelBoard(p, 9, 20).dump(), MakeLevelBoard(p, 10, 20).dump());
}

}  // namespace
}  // namespace qv
