// The editor scene headless: painting with the pointer, undo, resizing, saving and new levels,
// checked against the files the game's loader reads back.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

#include "editor_fixtures.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "presentation/editor/editor_session.h"
#include "presentation/editor/level_editor.h"
#include "scenes/editor_scene.h"
#include "tests/support/frame.h"

namespace qv {
namespace {

using test::kFrame;
using Cells = std::map<std::pair<int, int>, std::vector<GridObjectState>>;

// Keys the records by row and column, so that comparisons ignore the order in which the level
// lists its cells. Should two records name the same cell, the later one replaces the earlier.
Cells ByCell(const std::vector<GCellObects>& records) {
    Cells out;
    for (const GCellObects& c : records) out[{c.row, c.column}] = c.gridObjects;
    return out;
}

class EditorSceneTest : public test::EditorFolder {
protected:
    void SetUp() override {
        EditorFolder::SetUp();
        // The events are shared by the whole process, so handlers from an earlier test's scene are
        // dropped before a new one is built.
        GameEvents::ClearAll();
        auto doc = OpenEditorDocument(Path("levels.json"), catalog);
        ASSERT_TRUE(doc) << doc.error();
        session = std::make_unique<EditorSession>(std::move(doc.value()));
        EditorSceneConfig config;
        // The scene gets a plain pointer and does not own the session.
        config.session = session.get();
        config.onTestPlay = [this] { ++testPlays; };
        scene = BuildEditorScene(rt, config);
        // The scene runs one frame before a test touches its grid.
        rt.Step(kFrame);
        ASSERT_NE(Grid(), nullptr);
    }
    void TearDown() override {
        // GMode() gives access to a process-wide mode, which the editor scene sets to Edit. It is
        // put back so that later tests do not start in it.
        GameBoard::GMode() = GameMode::Play;
        EditorFolder::TearDown();
    }

    // Looked up on each call, because resizing or changing level replaces the grid. A pointer kept
    // across such a step could be stale.
    MatchGrid* Grid() const { return scene.board->CurrentGrid(); }
    // Turns a cell into the pointer position over its centre, through the scene's own camera, so
    // strokes follow the layout whatever the grid's size.
    Vector2 Screen(int row, int column) {
        GridCell* cell = (*Grid())(row, column);
        EXPECT_NE(cell, nullptr) << row << "," << column;
        Vector3 s = scene.camera->WorldToScreenPoint(cell->gameObject().Position());
        return {s.x, s.y};
    }
    // One pointer state lasts exactly one frame, so a press, a move and a release are seen as
    // separate events.
    void Pointer(bool down, Vector2 at) {
        rt.GetInput().SetPointer(down, at);
        rt.Step(kFrame);
    }
    // Presses on the first cell, drags over the others, lifts on the last.
    void Stroke(std::vector<std::pair<int, int>> cells) {
        // The list must not be empty, as its front and back are read. The loop visits the first
        // cell again, so a stroke over one cell is a press, a hold and a release in three frames;
        // painting the same cell twice in a stroke must do no harm.
        Pointer(true, Screen(cells.front().first, cells.front().second));
        for (auto& [r, c] : cells) Pointer(true, Screen(r, c));
        Pointer(false, Screen(cells.back().first, cells.back().second));
    }
    // Cells without objects are left out, because the level keeps no records for them; the two
    // maps can then be compared directly.
    Cells GridCells() {
        Cells out;
        for (auto& ref : Grid()->Cells) {
            auto states = ref->GetGridObjectsStates();
            if (!states.empty()) out[{ref->RowInd, ref->ColumnInd}] = states;
        }
        return out;
    }
    // Reads the file through the game's loader and not through the session. A failed load is
    // reported and gives an empty map.
    Cells Saved() {
        auto level = LoadLevelFile(Path("levels/level_001.json"), *catalog);
        EXPECT_TRUE(level) << level.error();
        return level ? ByCell(level.value()->cells) : Cells{};
    }

    // The session outlives the scene, as in the edit command.
    std::unique_ptr<EditorSession> session;
    // Members are destroyed in reverse order, so declaring the runtime after the session makes it
    // go first, while the session its scene points to still exists.
    Runtime rt;
    EditorScene scene;
    int testPlays = 0;
};

// Goes through the brushes in turn: a bubble, an overlay, the eraser and a bubble over an occupied
// cell. The star brush works at (2,1), which holds a bubble, but leaves the empty (4,0) empty. In
// the expected map (2,3) is missing because it was erased.
TEST_F(EditorSceneTest, PaintedCellsAreSavedAndLoadBackTheSame) {
    EXPECT_EQ(GameBoard::GMode(), GameMode::Edit);
    session->SetBrush(11);
    // Row 3 is odd and so one cell shorter than the even rows: columns 0 to 2 fill it.
    Stroke({{3, 0}, {3, 1}, {3, 2}});
    session->SetBrush(100000);
    Stroke({{2, 1}});
    Stroke({{4, 0}});  // no bubble to sit on: nothing
    session->SetBrush(kEraserBrush);
    Stroke({{2, 3}});
    session->SetBrush(10);
    Stroke({{2, 1}});  // a new bubble keeps the star

    const Cells expected = {
        {{2, 0}, {{10, 0}}}, {{2, 1}, {{10, 0}, {100000, 0}}},
        {{2, 2}, {{10, 0}}}, {{3, 0}, {{11, 0}}},
        {{3, 1}, {{11, 0}}}, {{3, 2}, {{11, 0}}},
    };
    EXPECT_EQ(GridCells(), expected);
    // The level's records follow the painting at once, before any save.
    EXPECT_EQ(ByCell(session->Level()->cells), expected);
    ASSERT_TRUE(scene.editor->Save()) << session->Status();
    EXPECT_EQ(Saved(), expected);
    // Scanning the grid finds nothing the level did not already hold.
    session->Level()->Scan(*Grid());
    EXPECT_EQ(ByCell(session->Level()->cells), expected);
}

// Three cells painted between one press and one release make a single undo step, so one Z removes
// them all and one Redo returns them.
TEST_F(EditorSceneTest, UndoTakesBackAWholeStrokeAndRedoBringsItBack) {
    const Cells start = GridCells();
    session->SetBrush(11);
    Stroke({{3, 0}, {3, 1}, {3, 2}});
    const Cells painted = GridCells();
    // Makes sure the stroke really added three cells to the four red ones; otherwise the undo
    // check below would prove nothing.
    ASSERT_EQ(painted.size(), start.size() + 3);
    // The press and the release each get a frame, so the shortcut fires once and the key is up
    // again afterwards.
    rt.GetInput().SetKey(Key::Z, true);
    rt.Step(kFrame);
    rt.GetInput().SetKey(Key::Z, false);
    rt.Step(kFrame);
    EXPECT_EQ(GridCells(), start);
    EXPECT_EQ(ByCell(session->Level()->cells), start);
    scene.editor->Redo();
    EXPECT_EQ(GridCells(), painted);
}

// Whatever the edit after an undo, it clears the redo (a redo would otherwise throw it away) and
// the next undo takes it back.
TEST_F(EditorSceneTest, AnEditAfterAnUndoClearsRedoAndIsUndoneItself) {
    // The release is set but not stepped; the next frame run by the case picks it up. The pointer
    // is left as it is, which lets the last case undo in the middle of a stroke.
    auto undoKey = [this] {
        rt.GetInput().SetKey(Key::Z, true);
        rt.Step(kFrame);
        rt.GetInput().SetKey(Key::Z, false);
    };
    struct Case {
        const char* what;
        std::function<void()> paintUndoAndEdit;
    };
    const Case cases[] = {
        {"a new stroke",
         [&] {
             Stroke({{3, 2}});
             undoKey();
             Stroke({{3, 1}});
         }},
        {"the moves of the mission",
         [&] {
             Stroke({{3, 2}});
             undoKey();
             scene.editor->AddMoves(5);
         }},
        {"the rest of a stroke held through the undo",
         [&] {
             // The pointer is still down when Z takes back (3,2). Moving on to (3,1) then paints
             // without a new press, and this remainder must still count as an edit with an undo
             // step of its own.
             Pointer(true, Screen(3, 2));
             undoKey();
             Pointer(true, Screen(3, 1));
             Pointer(false, Screen(3, 1));
         }},
    };
    // All cases use one scene. Each ends by undoing its edit, so the next starts from the same
    // cells and moves.
    for (const Case& c : cases) {
        const Cells before = GridCells();
        const int moves = session->Level()->LevelMission().movesConstrain;
        session->SetBrush(11);
        c.paintUndoAndEdit();
        const Cells edited = GridCells();
        const int editedMoves = session->Level()->LevelMission().movesConstrain;
        // Without an edit the checks below would pass for nothing. Moves are compared as well as
        // cells, because the mission case leaves the grid as it was.
        ASSERT_TRUE(edited != before || editedMoves != moves) << c.what << ": nothing was edited";
        // The status shows that Redo found nothing, and the unchanged cells show that it did not
        // bring back the stroke undone earlier.
        scene.editor->Redo();
        EXPECT_EQ(session->Status(), "nothing to redo") << c.what;
        EXPECT_EQ(GridCells(), edited) << c.what;
        scene.editor->Undo();
        EXPECT_EQ(GridCells(), before) << c.what;
        EXPECT_EQ(session->Level()->LevelMission().movesConstrain, moves) << c.what;
    }
}

// Painting a loose bubble is allowed, since a level may be unplayable while it is being built. The
// rules are applied only on Save, which reports the reason in the session's status.
TEST_F(EditorSceneTest, AnUnplayableLevelIsRefusedWithTheReasonAndTheFileIsUntouched) {
    const std::string before = test::ReadAll(Path("levels/level_001.json"));
    session->SetBrush(11);
    Stroke({{4, 0}});  // hangs from nothing
    EXPECT_FALSE(scene.editor->Save());
    EXPECT_NE(session->Status().find("not saved"), std::string::npos) << session->Status();
    EXPECT_NE(session->Status().find("row 2"), std::string::npos) << session->Status();
    EXPECT_EQ(test::ReadAll(Path("levels/level_001.json")), before);
    EXPECT_EQ(StrayFiles(), 0);
}

// Resize takes changes, not sizes: 6 + 1 gives 7 rows and 4 - 1 gives 3 columns. Column 3
// disappears, and with it the red bubble at (2,3), from the level as well as the grid.
TEST_F(EditorSceneTest, ResizingDropsTheCellsOutsideAndRebuildsTheGrid) {
    scene.editor->Resize(1, -1);
    EXPECT_EQ(Grid()->vertSize, 7);
    EXPECT_EQ(Grid()->horSize, 3);
    EXPECT_EQ(GridCells(), (Cells{{{2, 0}, {{10, 0}}}, {{2, 1}, {{10, 0}}}, {{2, 2}, {{10, 0}}}}));
    EXPECT_EQ(session->Level()->cells.size(), 3u);
    // Cells made by the rebuild paint like the others.
    session->SetBrush(11);
    // Row 6 exists only since the resize, so this stroke can land only on a cell of the new grid.
    Stroke({{6, 0}});
    EXPECT_EQ(GridCells().count({6, 0}), 1u);
    // 7 - 10 and 3 - 10 would both be negative; they are clamped to 3 rows and 2 columns.
    scene.editor->Resize(-10, -10);  // the smallest grid that can be played
    EXPECT_EQ(session->Level()->VertSize(), 3);
    EXPECT_EQ(session->Level()->HorSize(), 2);
}

// The level starts with 10 moves, target 400001 and background 0. Five more moves give 15, one
// step on gives 400002, and one step back from background 0 wraps to 2.
TEST_F(EditorSceneTest, MissionFieldsAndBackgroundEditTheLevelAndUndoTogether) {
    scene.editor->AddMoves(5);
    scene.editor->AddTime(-10);  // stays 0: recorded but no change
    scene.editor->StepTarget(1);
    scene.editor->AddTargetCount(4);
    scene.editor->StepBackground(-1);
    // Kept as a reference through the undos, so the later checks also need the mission to be
    // restored in place.
    const MissionConstruct& m = session->Level()->LevelMission();
    EXPECT_EQ(m.MovesConstrain(), 15);
    EXPECT_EQ(m.GameTargetID(), 400002);
    EXPECT_EQ(m.GameTargetCount(), 4);
    EXPECT_EQ(session->Level()->BackGround(), 2);  // wrapped over three pictures
    // Five edits take four undos. AddTime(-10) left the state as it was, so the state recorded
    // before it and the one recorded before StepTarget are equal and count once.
    for (int i = 0; i < 4; ++i) scene.editor->Undo();
    EXPECT_EQ(m.MovesConstrain(), 10);
    EXPECT_EQ(m.GameTargetID(), 400001);
    EXPECT_EQ(session->Level()->BackGround(), 0);
}

// AddLevel puts the new level after the current one and moves the editor to it. Save then writes
// the list along with the level, which the loader confirms by finding both. A new level must be
// playable as created, or this first save would be refused.
TEST_F(EditorSceneTest, ANewLevelIsWrittenWithTheListAndRemovingTakesItOut) {
    scene.editor->AddLevel();
    EXPECT_EQ(session->LevelCount(), 2);
    EXPECT_EQ(session->LevelIndex(), 1);
    EXPECT_EQ(Grid()->LcSet, session->Level());
    // The old level's cells are gone, not left under the new ones.
    rt.Step(kFrame);
    EXPECT_EQ(rt.FindObjectsOfType<GridCell>().size(), Grid()->Cells.size());
    ASSERT_TRUE(scene.editor->Save()) << session->Status();
    auto list = LoadLevelListFile(Path("levels.json"), catalog);
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list.value()->LevelCount(), 2);
    EXPECT_EQ(list.value()->GetLevelConstructSet(1)->name, "level_002");

    scene.editor->SelectLevel(0);
    // Removing changes only the session until Save; the list on disk is read again after that to
    // see level_002 as its one entry.
    scene.editor->RemoveLevel();
    ASSERT_TRUE(scene.editor->Save()) << session->Status();
    auto after = LoadLevelListFile(Path("levels.json"), catalog);
    ASSERT_TRUE(after) << after.error();
    ASSERT_EQ(after.value()->LevelCount(), 1);
    EXPECT_EQ(after.value()->GetLevelConstructSet(0)->name, "level_002");
    scene.editor->RemoveLevel();  // the last one stays
    EXPECT_EQ(session->LevelCount(), 1);
}

// While the description is being edited, keys and typed text go to a draft. Enter stores the draft
// in the mission as one undo step, and Escape throws it away.
TEST_F(EditorSceneTest, TheDescriptionIsTypedAndTheShortcutsWaitMeanwhile) {
    auto press = [this](Key k) {
        rt.GetInput().SetKey(k, true);
        rt.Step(kFrame);
        rt.GetInput().SetKey(k, false);
        rt.Step(kFrame);
    };
    const std::string before = test::ReadAll(Path("levels/level_001.json"));
    scene.editor->EditDescription();
    for (int i = 0; i < 3; ++i) press(Key::Backspace);  // "Pop" is gone, and one more does nothing
    press(Key::Backspace);
    // The control byte is dropped on entry, leaving "S", a space, an accented letter, "t" and the
    // accented letter again. The Backspace that follows must take the last letter's two bytes
    // together; taking one would leave broken UTF-8 in the draft.
    rt.GetInput().AddText("S\x01 \xC3\xA9t\xC3\xA9");  // a key letter, a control byte, two-byte letters
    rt.Step(kFrame);
    press(Key::Backspace);
    EXPECT_EQ(scene.editor->DescriptionDraft(), "S \xC3\xA9t");
    press(Key::Enter);
    EXPECT_FALSE(scene.editor->EditingDescription());
    EXPECT_EQ(session->Level()->LevelMission().Description(), "S \xC3\xA9t");
    EXPECT_EQ(test::ReadAll(Path("levels/level_001.json")), before);  // the typed S saved nothing

    scene.editor->EditDescription();
    rt.GetInput().AddText("dropped");
    rt.Step(kFrame);
    press(Key::Escape);
    EXPECT_EQ(session->Level()->LevelMission().Description(), "S \xC3\xA9t");
    // One Undo leads straight back to "Pop", so the cancelled draft left no step in the history.
    scene.editor->Undo();
    EXPECT_EQ(session->Level()->LevelMission().Description(), "Pop");
}

// WriteRecoveryCopies returns one line for each copy it makes, and none while nothing is unsaved.
// The copy goes to the level's path with ".unsaved" added and is a complete level that the loader
// accepts.
TEST_F(EditorSceneTest, EditsNotSavedAtTheEndAreKeptBesideTheFileNotOverIt) {
    const std::string file = Path("levels/level_001.json");
    const std::string before = test::ReadAll(file);
    EXPECT_FALSE(session->Unsaved(0));
    EXPECT_TRUE(session->WriteRecoveryCopies().empty());
    session->SetBrush(11);
    Stroke({{3, 0}});
    EXPECT_TRUE(session->Unsaved(0));

    auto lines = session->WriteRecoveryCopies();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("level_001.json.unsaved"), std::string::npos) << lines[0];
    auto copy = LoadLevelFile(file + ".unsaved", *catalog);
    ASSERT_TRUE(copy) << copy.error();
    EXPECT_EQ(ByCell(copy.value()->cells), GridCells());
    EXPECT_EQ(test::ReadAll(file), before);

    ASSERT_TRUE(scene.editor->Save()) << session->Status();
    EXPECT_FALSE(session->Unsaved(0));
    scene.editor->Undo();  // back to what the file held before: unsaved again
    EXPECT_TRUE(session->Unsaved(0));
}

// Only the callback is checked here: the scene reports the wish to play through onTestPlay, and
// whoever built it decides what to load.
TEST_F(EditorSceneTest, EnterStartsATestPlay) {
    rt.GetInput().SetKey(Key::Enter, true);
    rt.Step(kFrame);
    EXPECT_EQ(testPlays, 1);
}

}  // namespace
}  // namespace qv
