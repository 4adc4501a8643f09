/*
 * Tests the rules that decide whether a level that loads can also be played. Check parses a level
 * text against the fixture catalog and returns the fault list of CheckPlayable, which the tests
 * compare as a whole, so an extra fault fails just like a missing one. The later tests apply the
 * same check to the shipped content and look at how a loaded level list becomes the current
 * instance. The expected strings depend on the cell order and sizes of the fixture level.
 */
#include <gtest/gtest.h>

#include "levelplay/data/level_check.h"
#include "levelplay/data/level_loader.h"
#include "platform/runtime.h"
#include "test_fixtures.h"

namespace qv {
namespace {

using test::Catalog;
using test::Replace;

std::vector<std::string> Check(const std::string& levelText) {
    auto catalog = Catalog();
    auto level = ParseLevel(levelText, "l.json", *catalog);
    EXPECT_TRUE(level.ok()) << level.error();
    // Returns a marker instead of reading a value that is not there; it equals none of the
    // expected lists, so the comparison in the caller fails as well.
    if (!level) return {"(not loaded)"};
    return CheckPlayable(*level.value(), *catalog);
}

using Faults = std::vector<std::string>;

TEST(Playable, TheFixtureLevelIsPlayable) {
    EXPECT_EQ(Check(test::kLevel), Faults{});
}

// One edit and the complete, ordered list of faults it must give; an empty list means the level
// stays playable.
struct Case {
    const char* what;
    std::string from, to;
    Faults faults;
};

TEST(Playable, EachFaultGetsItsOwnMessage) {
    // Must match the fixture's record character for character, because Replace searches for it as
    // text.
    const std::string row2col1 = R"({"row": 2, "column": 1, "gridObjects": [{"id": 11}]})";
    // Rows 0 and 1 are service rows, so bubbles hang from row 2 and a grid needs 3 rows. With
    // vertSize 2 all four cells fall outside and the level also counts as empty. Odd rows hold one
    // bubble fewer: in a 5x3 grid row 3 has columns 0 and 1, so column 2 is outside. In the
    // service row case the bubble in row 3 must still count as hanging although row 2, column 1 is
    // now empty, since no second fault is listed.
    const Case cases[] = {
        {"too few rows",
         R"("vertSize": 5)",
         R"("vertSize": 2)",
         {"vertSize: 2 leaves no row below the service rows (needs >= 3)",
          "cells[0]: row 2, column 0 lies outside the 2x3 grid",
          "cells[1]: row 2, column 1 lies outside the 2x3 grid",
          "cells[2]: row 2, column 2 lies outside the 2x3 grid",
          "cells[3]: row 3, column 1 lies outside the 2x3 grid", "cells: the level holds no bubble"}},
        {"odd row is shorter",
         R"("row": 3, "column": 1)",
         R"("row": 3, "column": 2)",
         {"cells[3]: row 3, column 2 lies outside the 5x3 grid"}},
        {"hanging",
         R"("row": 3, "column": 1)",
         R"("row": 4, "column": 1)",
         {"1 bubble(s) do not hang from row 2 (first at row 4, column 1)"}},
        {"service row",
         row2col1,
         R"({"row": 1, "column": 1, "gridObjects": [{"id": 11}]})",
         {"bubble at row 1, column 1 sits in a service row above the ceiling"}},
        {"overlay first",
         R"([{"id": 11}, {"id": 100001, "hits": 0}])",
         R"([{"id": 100001}, {"id": 11}])",
         {"cells[3].gridObjects[0]: overlay 100001 has no bubble before it in its cell and will not be "
          "created"}},
        {"duplicate",
         row2col1,
         row2col1 + ", " + R"({"row": 2, "column": 1, "gridObjects": [{"id": 10}]})",
         {"cells[2]: second record for row 2, column 1 (first is cells[1])"}},
        {"no limit",
         R"("movesConstrain": 10)",
         R"("movesConstrain": 0, "timeConstrain": 0)",
         {"levelMission: neither movesConstrain nor timeConstrain is above 0"}},
        {"no target",
         R"("gameTargetID": 400001)",
         R"("gameTargetID": 0)",
         {"levelMission.gameTargetID: 0 names no target"}},
        {"stone on ceiling",
         row2col1,
         R"({"row": 2, "column": 1, "gridObjects": [{"id": 12}]})",
         {"levelMission: 1 bubble(s) in row 2 can neither match nor break, so the board cannot be cleared"}},
        {"too many stars",
         R"("gameTargetID": 400001)",
         R"("gameTargetID": 400000, "gameTargetCount": 2)",
         {"levelMission.gameTargetCount: 2 but only 1 on the board"}},
        {"top row blocked",
         R"("gameTargetID": 400001)",
         R"("gameTargetID": 400002, "gameTargetCount": 3)",
         {}},
    };
    // The last case expects no fault: 3 cells are to be freed and row 2 holds exactly 3 removable
    // bubbles.
    for (auto& c : cases) EXPECT_EQ(Check(Replace(test::kLevel, c.from, c.to)), c.faults) << c.what;

    // Two edits are needed here: with the stone (id 12) in row 2, only 2 of its 3 bubbles can go,
    // which is below the 3 asked for.
    std::string stones =
        Replace(Replace(test::kLevel, row2col1, R"({"row": 2, "column": 1, "gridObjects": [{"id": 12}]})"),
                R"("gameTargetID": 400001)", R"("gameTargetID": 400002, "gameTargetCount": 3)");
    EXPECT_EQ(
        Check(stones),
        Faults{"levelMission.gameTargetCount: 3 cells to free but only 2 bubbles of row 2 can be removed"});
    // With the star gone, the collect target 400000 has nothing on the board to count, which gets
    // a different message from having too few.
    std::string noStars = Replace(Replace(test::kLevel, R"(, {"id": 100001, "hits": 0})", ""),
                                  R"("gameTargetID": 400001)", R"("gameTargetID": 400000)");
    EXPECT_EQ(Check(noStars), Faults{"levelMission: the board holds no object 100001 to collect"});
}

// Guards the real content: each level in the shipped list has to load and give an empty fault
// list, so a content edit that breaks a level fails here under that level's name.
TEST(Playable, EveryShippedLevelLoadsAndIsPlayable) {
    std::string content = QV_SOURCE_CONTENT;
    auto catalog = LoadCatalogFile(content + "/catalog.json");
    ASSERT_TRUE(catalog.ok()) << catalog.error();
    auto game = LoadLevelListFile(content + "/levels.json", catalog.value());
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_GE(game.value()->LevelCount(), 10);
    // Compares pointers, so the list must share the catalog it was given and not hold a copy.
    EXPECT_EQ(game.value()->GOSet(), catalog.value().get());
    bool timed = false, moves = false;
    for (int i = 0; i < game.value()->LevelCount(); ++i) {
        auto level = game.value()->GetLevelConstructSet(i);
        EXPECT_EQ(CheckPlayable(*level, *catalog.value()), Faults{}) << level->name;
        (level->LevelMission().IsTimeLevel() ? timed : moves) = true;
    }
    // The loop sets one of the two flags per level; both must end up true, so the content needs at
    // least one level limited by time and one by moves.
    EXPECT_TRUE(timed && moves);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Both lists are loaded before the first comparison, which proves that the second load did not
// displace the first. Only the explicit SetInstance call does that. The test relies on no instance
// being set when the first list is loaded.
TEST(LevelListInstance, FirstLoadedListIsTakenWhenNoneIsSet) {
    std::string content = QV_SOURCE_CONTENT;
    auto catalog = LoadCatalogFile(content + "/catalog.json").value();
    Runtime rt;
    auto first = LoadLevelListFile(content + "/levels.json", catalog);
    auto second = LoadLevelListFile(content + "/levels.json", catalog);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(GameConstructSet::Instance(), first.value());
    GameConstructSet::SetInstance(second.value());
    EXPECT_EQ(GameConstructSet::Instance(), second.value());
}

}  // namespace
}  // namespace qv
