/*
 * Checks the editable level data: the ordered list of levels, a level's mission, and the level's
 * own sizes and cell records. Mission setters correct a value first, then raise the change event
 * and after it SaveEvent, but only if something changed. A level turns dirty when its mission
 * saves. Clean is the step that removes list entries and cell records that cannot be used.
 */
#include <gtest/gtest.h>

#include "levelplay/data/game_construct_set.h"

namespace qv {
namespace {

std::shared_ptr<LevelConstructSet> Level(const std::string& name) {
    auto l = std::make_shared<LevelConstructSet>();
    l->name = name;
    return l;
}

// Empty entries are written as "null", so one comparison shows both order and gaps. The list
// itself must exist.
std::vector<std::string> Names(const GameConstructSet& set) {
    std::vector<std::string> out;
    for (auto& l : *set.levelSets) out.push_back(l ? l->name : "null");
    return out;
}

TEST(LevelList, OutOfRangeLevelGivesTheLastOne) {
    GameConstructSet set;
    EXPECT_EQ(set.GetLevelConstructSet(0), nullptr);  // missing list
    EXPECT_EQ(set.LevelCount(), 0);
    set.levelSets = std::make_shared<GameConstructSet::LevelList>();
    EXPECT_EQ(set.GetLevelConstructSet(0), nullptr);  // empty list
    for (auto n : {"a", "b", "c"}) set.AddLevel(Level(n));
    // An index below zero is not clamped to the first level: -1 gives "c", just as 3 does.
    EXPECT_EQ(set.GetLevelConstructSet(-1)->name, "c");
    EXPECT_EQ(set.GetLevelConstructSet(3)->name, "c");
    EXPECT_EQ(set.GetLevelConstructSet(0)->name, "a");
    EXPECT_EQ(set.GetLevelConstructSet(1)->name, "b");
}

TEST(LevelList, InsertBeforeAndAfterAtTheEnds) {
    GameConstructSet set;
    set.InsertBeforeLevel(0, Level("x"));  // no list: nothing to insert before
    set.InsertAfterLevel(0, Level("x"));
    EXPECT_EQ(set.LevelCount(), 0);
    set.AddLevel(Level("a"));
    set.AddLevel(Level("b"));
    // The list grows from a, b to first, a, b, then gets last after index 2 and second after index
    // 0. That makes five levels, so index 5 below is the first one out of range.
    set.InsertBeforeLevel(0, Level("first"));
    set.InsertAfterLevel(2, Level("last"));
    set.InsertAfterLevel(0, Level("second"));
    set.InsertBeforeLevel(5, Level("ignored"));  // index == count is out of range
    set.InsertAfterLevel(-1, Level("ignored"));
    EXPECT_EQ(Names(set), (std::vector<std::string>{"first", "second", "a", "b", "last"}));
    // Out of range and ignored, so only the removal at index 0 takes effect.
    set.RemoveLevel(5);
    set.RemoveLevel(0);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"second", "a", "b", "last"}));
}

TEST(LevelList, CleanDropsMissingEntries) {
    GameConstructSet set;
    // Cleaning with no list creates an empty one, so later code can walk it without a null check.
    set.Clean();
    ASSERT_NE(set.levelSets, nullptr);
    set.AddLevel(nullptr);
    set.AddLevel(Level("a"));
    set.AddLevel(nullptr);
    set.Clean();
    EXPECT_EQ(Names(set), (std::vector<std::string>{"a"}));
}

TEST(Mission, SetDescriptionNotifiesOnlyOnChange) {
    MissionConstruct m;
    std::vector<std::string> seen;
    m.ChangeDescriptionEvent.Add([&](const std::string& t) { seen.push_back("change:" + t); });
    m.SaveEvent.Add([&] { seen.push_back("save"); });
    // The first call is reported though the text is empty, because a description that was never
    // set differs from an empty one. The second call changes nothing and stays silent.
    m.SetDescription("");
    EXPECT_EQ(m.Description(), "");
    m.SetDescription("");
    m.SetDescription("Pop them");
    EXPECT_EQ(seen, (std::vector<std::string>{"change:", "save", "change:Pop them", "save"}));
}

TEST(Mission, CountsNeverGoBelowZero) {
    MissionConstruct m;
    // Starting at -1 lets a reported 0 be told apart from no report at all.
    int moves = -1, saves = 0;
    m.ChangeMovesCountEvent.Add([&](int n) { moves = n; });
    m.SaveEvent.Add([&] { ++saves; });
    m.AddMoves(-3);  // stays 0: no change, no notice
    EXPECT_EQ(saves, 0);
    m.SetMovesCount(12);
    // 12 - 20 is held at 0. That is still a change from 12, so it is reported and brings the saves
    // to two.
    m.AddMoves(-20);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(saves, 2);
    m.SetTime(-5);
    EXPECT_EQ(m.TimeConstrain(), 0);
}

TEST(Level, MissionSaveMarksTheLevelDirty) {
    LevelConstructSet level;
    EXPECT_FALSE(level.IsDirty());
    // The level itself is not touched here; the dirty mark can only come through its mission.
    level.LevelMission().SetMovesCount(3);
    EXPECT_TRUE(level.IsDirty());
}

TEST(Level, SettersKeepSizesAndSnapToSteps) {
    LevelConstructSet level;
    EXPECT_EQ(level.VertSize(), 15);
    EXPECT_EQ(level.HorSize(), 11);
    // Sizes are held at 1 or more, so a level always has a cell, while the scale below may go down
    // to 0.
    level.SetVertSize(0);
    level.SetHorSize(-4);
    EXPECT_EQ(level.VertSize(), 1);
    EXPECT_EQ(level.HorSize(), 1);
    level.SetScale(-2.0f);
    EXPECT_FLOAT_EQ(level.Scale(), 0.0f);
    level.SetDistX(0.17f);
    EXPECT_NEAR(level.DistX(), 0.15f, 1e-6);
    level.SetBackGround(0);
    // The argument is the number of backgrounds, not a step: one back from 0 wraps to 3, and one
    // forward from 3 wraps to 0.
    level.DecBackGround(4);
    EXPECT_EQ(level.BackGround(), 3);
    level.IncBackGround(4);
    EXPECT_EQ(level.BackGround(), 0);
}

TEST(Level, CleanDropsCellsOutsideTheGridAndUnknownIds) {
    GameObjectsSet catalog;
    catalog.mainObjects.resize(2);  // ids 10, 11
    catalog.overlayObjects.resize(1);
    catalog.Enumerate();
    LevelConstructSet level;
    level.SetVertSize(4);
    level.SetHorSize(3);
    // With four rows, 0 to 3, and a width of 3, even rows hold columns 0 to 2 and odd rows one
    // fewer. Each record tests one edge of that shape or an unknown id.
    level.cells = {
        {2, 2, {{10, 0}, {100000, 0}}},  // even row: column 2 is the last cell
        {3, 2, {{11, 0}}},               // odd row holds columns 0..1 only
        {4, 0, {{10, 0}}},               // below the grid
        {-1, 0, {{10, 0}}},
        {3, 1, {{12, 0}, {11, 1}}},  // 12 is not in the catalog
    };
    // Without a catalog only positions can be judged: five records shrink to two, (2,2) and (3,1).
    // The second pass looks at the ids and takes 12 out of the latter.
    level.Clean(nullptr);
    ASSERT_EQ(level.cells.size(), 2u);
    EXPECT_EQ(level.cells[1].gridObjects.size(), 2u);  // without a catalog ids stay
    level.Clean(&catalog);
    EXPECT_EQ(level.cells[0].gridObjects, (std::vector<GridObjectState>{{10, 0}, {100000, 0}}));
    EXPECT_EQ(level.cells[1].gridObjects, (std::vector<GridObjectState>{{11, 1}}));
}

TEST(Level, SaveObjectsReplacesTheCellRecord) {
    LevelConstructSet level;
    level.SaveObjects(2, 3, {{10, 0}});
    level.SaveObjects(2, 3, {{11, 2}});
    ASSERT_EQ(level.cells.size(), 1u);
    EXPECT_EQ(level.cells[0].gridObjects[0].id, 11);
    // Saving an empty list removes the record altogether, so cells with nothing in them take no
    // space in the level.
    level.SaveObjects(2, 3, {});
    EXPECT_TRUE(level.cells.empty());
}

}  // namespace
}  // namespace qv
