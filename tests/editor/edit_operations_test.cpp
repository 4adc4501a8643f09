// The editing operations on the mission, the writer and the undo history, without a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editor_fixtures.h"
#include "levelplay/data/level_edit.h"
#include "levelplay/data/level_edit_history.h"
#include "levelplay/data/level_edit_writer.h"

namespace qv {
namespace {

using test::EditorFolder;

// Parses the fixture catalog afresh for the tests that run without a content folder; a parse error
// is reported with its text.
std::shared_ptr<GameObjectsSet> Catalog() {
    auto c = ParseCatalog(test::kEditCatalog, "catalog.json");
    EXPECT_TRUE(c) << c.error();
    return c.value();
}

// The description tells the two outcomes apart. A step onto a neighbouring target leaves "kept"
// alone, while falling back to the default also writes that target's default description. Next
// from 400000 gives 400001 and keeps the text; next from 400002 finds nothing further, so id
// 400000 and "Collect the stars" come together.
TEST(MissionTargets, NextAndPrevStepThroughPresentTargetsElseTakeTheDefault) {
    struct Case {
        int from;
        bool next;
        int to;
        std::string description;
    };
    // Targets 400000 (collect), 400001 (pop all), 400002 (top row); the empty slot has no id.
    const Case cases[] = {
        {400000, true, 400001, "kept"},
        {400001, false, 400000, "kept"},
        {400002, true, 400000, "Collect the stars"},   // past the last: the default
        {400000, false, 400000, "Collect the stars"},  // before the first: the default
        {0, true, 400000, "Collect the stars"},        // no target yet
        {123, false, 400000, "Collect the stars"},     // an id that names no target
    };
    auto catalog = Catalog();
    for (const Case& c : cases) {
        MissionConstruct m;
        // The fields are written directly rather than through the setters, so a case can start
        // from an id the catalog lacks, such as 123.
        m.gameTargetID = c.from;
        m.description = "kept";
        if (c.next)
            m.NextGameTarget(*catalog);
        else
            m.PrevGameTarget(*catalog);
        EXPECT_EQ(m.GameTargetID(), c.to) << c.from << (c.next ? " next" : " prev");
        EXPECT_EQ(m.Description(), c.description) << c.from << (c.next ? " next" : " prev");
    }
}

// An edit that alters a value raises that value's own event with the new value and then SaveEvent.
// An edit that leaves the value as it was raises neither, so listeners can treat each SaveEvent as
// a real change.
TEST(MissionTargets, SettersRaiseTheirChangeThenSaveAndNothingWithoutAChange) {
    MissionConstruct m;
    std::vector<std::string> seen;
    m.ChangeTimeEvent.Add([&](int v) { seen.push_back("time " + std::to_string(v)); });
    m.ChangeMovesCountEvent.Add([&](int v) { seen.push_back("moves " + std::to_string(v)); });
    m.ChangeGameTargetIDEvent.Add([&](int v) { seen.push_back("target " + std::to_string(v)); });
    m.SaveEvent.Add([&] { seen.push_back("save"); });
    struct Step {
        std::function<void()> edit;
        std::vector<std::string> expected;
    };
    // The steps share one mission, so their order matters. Time goes 0, 30, 30, then 30 - 100 =
    // -70, which is clamped to 0 and reported as "time 0". SetTime(30) is silent only because the
    // step before it left 30 there. The target count goes 5, then -1 clamped to 0, then 0 again
    // with no event.
    const Step steps[] = {
        {[&] { m.AddTime(30); }, {"time 30", "save"}},
        {[&] { m.SetTime(30); }, {}},
        {[&] { m.AddTime(-100); }, {"time 0", "save"}},
        {[&] { m.SetMovesCount(-4); }, {}},  // already 0
        {[&] { m.SetGameTargetID(400002); }, {"target 400002", "save"}},
        {[&] { m.SetGameTargetID(400002); }, {}},
        {[&] { SetGameTargetCount(m, 5); }, {"save"}},
        {[&] { SetGameTargetCount(m, -1); }, {"save"}},  // clamped to 0, a change
        {[&] { SetGameTargetCount(m, 0); }, {}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // Emptied before each edit, so the comparison sees the events of that step alone and in
        // the order they were raised.
        seen.clear();
        steps[i].edit();
        EXPECT_EQ(seen, steps[i].expected) << "step " << i;
    }
    EXPECT_EQ(m.GameTargetCount(), 0);
}

// The values are picked to strain the text format: quotes and a line break that need escaping, a
// negative background, a fraction, a mode stored as an enum, and cells with hits and an overlay.
TEST(LevelWriter, WhatIsWrittenLoadsBackFieldForField) {
    auto catalog = Catalog();
    LevelConstructSet level;
    level.name = "custom";
    level.SetVertSize(7);
    level.SetHorSize(5);
    level.SetBackGround(-2);
    level.SetDistX(0.35f);
    level.levelWinStoryPage = "story \"win\"";
    level.getShootBubbleMode = NewBubbleColours::FromCurrentBoard;
    // Given out of order on purpose: row 3 comes before row 2, and column 4 before column 0. The
    // writer has to sort them, which is why the loaded cells are compared with a reordered list
    // and not with level.cells.
    level.cells = {{3, 1, {{11, 0}, {100000, 2}}}, {2, 4, {{10, 1}}}, {2, 0, {{10, 0}}}};
    MissionConstruct& m = level.LevelMission();
    m.SetDescription("Free \"all\"\nof them");
    m.SetTime(90);
    m.SetGameTargetID(400002);
    SetGameTargetCount(m, 3);

    // The path matters to the text: "custom" differs from the file's own name, level_009, so the
    // name is stored and can be read back below.
    const std::string text = LevelToJsonText(level, "dir/level_009.json");
    auto back = ParseLevel(text, "level_009.json", *catalog);
    ASSERT_TRUE(back) << back.error() << "\n" << text;
    const LevelConstructSet& b = *back.value();
    EXPECT_EQ(b.name, "custom");
    EXPECT_EQ(b.VertSize(), 7);
    EXPECT_EQ(b.HorSize(), 5);
    EXPECT_EQ(b.BackGround(), -2);
    // Compared with the value the setter kept, not with the literal 0.35, so the check covers the
    // writer and loader alone.
    EXPECT_FLOAT_EQ(b.DistX(), level.DistX());
    EXPECT_EQ(b.levelWinStoryPage, level.levelWinStoryPage);
    EXPECT_EQ(b.getShootBubbleMode, NewBubbleColours::FromCurrentBoard);
    EXPECT_EQ(b.LevelMission().Description(), m.Description());
    EXPECT_EQ(b.LevelMission().TimeConstrain(), 90);
    EXPECT_EQ(b.LevelMission().GameTargetID(), 400002);
    EXPECT_EQ(b.LevelMission().GameTargetCount(), 3);
    // Cells come out in row and column order, hits kept.
    EXPECT_EQ(b.cells, (std::vector<GCellObects>{
                           {2, 0, {{10, 0}}}, {2, 4, {{10, 1}}}, {3, 1, {{11, 0}, {100000, 2}}}}));
    // Saving what was loaded changes nothing; a level named after its file stores no name.
    EXPECT_EQ(LevelToJsonText(b, "level_009.json"), LevelToJsonText(level, "level_009.json"));
    EXPECT_EQ(LevelToJsonText(b, "custom.json").find("\"name\""), std::string::npos);
}

// Each case loads the good level, breaks one rule in memory and tries to save over the same file.
// The cases lean on each other: if one broken level were written, the next would load it and start
// from the wrong state.
TEST_F(EditorFolder, AnUnplayableLevelIsNotSavedAndTheFileStaysAsItWas) {
    const std::string path = Path("levels/level_001.json");
    const std::string before = test::ReadAll(path);
    struct Case {
        const char* what;
        std::function<void(LevelConstructSet&)> breakIt;
        const char* reason;
    };
    const Case cases[] = {
        {"no limit", [](LevelConstructSet& l) { l.LevelMission().SetMovesCount(0); },
         "neither movesConstrain"},
        {"no bubble", [](LevelConstructSet& l) { l.cells.clear(); }, "holds no bubble"},
        {"loose bubble",
         [](LevelConstructSet& l) {
             // The only other bubbles are in row 2, so rows 3 and 4 are empty above this one and
             // nothing holds it.
             l.SaveObjects(5, 0, {{11, 0}});
         },
         "do not hang from row 2"},
        {"no target", [](LevelConstructSet& l) { l.LevelMission().SetGameTargetID(0); }, "gameTargetID"},
    };
    for (const Case& c : cases) {
        auto level = LoadLevelFile(path, *catalog);
        ASSERT_TRUE(level) << level.error();
        c.breakIt(*level.value());
        std::vector<std::string> faults = SaveLevelFile(path, *level.value(), *catalog);
        ASSERT_FALSE(faults.empty()) << c.what;
        // A single break may give several faults, so the reason is looked for in the whole list
        // and not just in its first entry.
        bool named = std::any_of(faults.begin(), faults.end(),
                                 [&](const std::string& f) { return f.find(c.reason) != std::string::npos; });
        EXPECT_TRUE(named) << c.what << ": " << faults.front();
        EXPECT_EQ(test::ReadAll(path), before) << c.what;
    }
    // A refused save must not leave its temporary file either, in the levels folder or elsewhere
    // under the test's folder.
    EXPECT_EQ(StrayFiles(), 0);
}

TEST_F(EditorFolder, APlayableSaveReplacesTheFileWholeAndLeavesNothingBehind) {
    const std::string path = Path("levels/level_001.json");
    auto level = LoadLevelFile(path, *catalog);
    ASSERT_TRUE(level) << level.error();
    // Row 3 lies directly under the ceiling row, so this bubble is held and the level stays
    // playable. The four red cells and this one make the five records counted after loading.
    level.value()->SaveObjects(3, 0, {{11, 0}});
    EXPECT_TRUE(SaveLevelFile(path, *level.value(), *catalog).empty());
    auto again = LoadLevelFile(path, *catalog);
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ(again.value()->cells.size(), 5u);
    EXPECT_EQ(StrayFiles(), 0);
    // A folder that does not exist: one message naming the file, nothing written.
    const std::string nowhere = Path("missing/level.json");
    // The level is the same one that was just saved without a fault, so the single message can
    // only come from the path.
    std::vector<std::string> faults = SaveLevelFile(nowhere, *level.value(), *catalog);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find(nowhere), std::string::npos) << faults.front();
}

// Record is called before an edit and keeps the state to return to; the edits themselves know
// nothing of the history. Undo and Redo write into the level passed to them, and return false when
// there is nowhere to go.
TEST(EditHistoryTest, UndoAndRedoRestoreCellsSizeAndMission) {
    LevelConstructSet level;
    level.SetVertSize(6);
    level.SaveObjects(2, 0, {{10, 0}});
    const LevelSnapshot start = LevelSnapshot::Take(level);
    EditHistory history;
    EXPECT_FALSE(history.Undo(level));

    history.Record(level);
    level.SaveObjects(2, 1, {{11, 0}});
    level.LevelMission().SetMovesCount(12);
    history.Record(level);
    // If this repeat made a step of its own, the third Undo below would succeed instead of
    // returning false.
    history.Record(level);  // the same state twice counts once
    ResizeLevel(level, 4, 3, nullptr);
    // This last state is never passed to Record. Undo itself has to keep it, or the second Redo
    // could not bring it back.
    const LevelSnapshot end = LevelSnapshot::Take(level);

    ASSERT_TRUE(history.Undo(level));
    // The first Undo crosses only the resize: the rows return from 4 to 6 while the 12 moves stay.
    // The second crosses the new bubble and the moves together, since both were made after one
    // Record.
    EXPECT_EQ(level.VertSize(), 6);
    EXPECT_EQ(level.LevelMission().MovesConstrain(), 12);
    ASSERT_TRUE(history.Undo(level));
    EXPECT_EQ(LevelSnapshot::Take(level), start);
    EXPECT_FALSE(history.Undo(level));
    ASSERT_TRUE(history.Redo(level));
    ASSERT_TRUE(history.Redo(level));
    EXPECT_EQ(LevelSnapshot::Take(level), end);
    EXPECT_FALSE(history.Redo(level));
}

}  // namespace
}  // namespace qv
