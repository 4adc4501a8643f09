// A test-play from the editor and the way back, headless, with the scenes the edit command uses.
#include <gtest/gtest.h>

#include "app/edit_command.h"
#include "editor_fixtures.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/grid/match_grid.h"
#include "platform/memory_prefs.h"
#include "platform/runtime.h"
#include "presentation/editor/editor_session.h"
#include "presentation/editor/level_editor.h"
#include "scenes/editor_scene.h"
#include "scenes/game_scenes.h"

namespace qv {
namespace {

constexpr float kFrame = 1.0f / 35.0f;

class EditorTestPlay : public test::EditorFolder {
protected:
    void TearDown() override {
        GameBoard::GMode = GameMode::Play;
        EditorFolder::TearDown();
    }
    void Key(qv::Key k) {
        rt.GetInput().SetKey(k, true);
        rt.Step(kFrame);
        rt.GetInput().SetKey(k, false);
        for (int i = 0; i < 3; ++i) rt.Step(kFrame);
    }
    std::unique_ptr<EditorSession> session;
    Runtime rt;
};

TEST_F(EditorTestPlay, PlaysTheEditedLevelAndComesBackWithTheEditsKept) {
    GameEvents::ClearAll();
    auto doc = OpenEditorDocument(Path("levels.json"), catalog);
    ASSERT_TRUE(doc) << doc.error();
    session = std::make_unique<EditorSession>(std::move(doc.value()));
    rt.SetPrefs(std::make_unique<MemoryPrefs>());
    RegisterEditorScenes(rt, *session);
    rt.LoadSceneNow(kEditorSceneIndex);
    rt.Step(kFrame);
    auto* editor = rt.FindObjectOfType<LevelEditor>();
    ASSERT_NE(editor, nullptr);
    editor->AddMoves(7);  // unsaved: the test-play uses the level as edited

    Key(Key::Enter);
    ASSERT_EQ(rt.ActiveSceneIndex(), SceneIndex::Level);
    EXPECT_EQ(GameBoard::GMode, GameMode::Play);
    GameBoard* board = GameBoard::Instance();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->CurrentGrid(), nullptr);
    EXPECT_EQ(board->CurrentGrid()->LcSet, session->Level());

    // A moment of play first: the header's score counter runs for half a second after the start.
    for (int i = 0; i < 35; ++i) rt.Step(kFrame);
    Key(Key::Escape);
    ASSERT_EQ(rt.ActiveSceneIndex(), kEditorSceneIndex);
    EXPECT_EQ(GameBoard::GMode, GameMode::Edit);
    EXPECT_EQ(session->Level()->LevelMission().MovesConstrain(), 17);
    editor = rt.FindObjectOfType<LevelEditor>();
    ASSERT_NE(editor, nullptr);
    // The history came back with the level.
    editor->Undo();
    EXPECT_EQ(session->Level()->LevelMission().MovesConstrain(), 10);
}

}  // namespace
}  // namespace qv
