// A test-play from the editor and the way back, headless, with the scenes the edit command uses.
#include <gtest/gtest.h>

#include "app/edit_command.h"
#include "editor_fixtures.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/grid/match_grid.h"
#include "platform/memory_prefs.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "presentation/editor/editor_session.h"
#include "presentation/editor/level_editor.h"
#include "presentation/popups/warning_mess_controller.h"
#include "presentation/shell/back_button.h"
#include "scenes/editor_scene.h"
#include "scenes/game_scenes.h"
#include "tests/support/frame.h"

namespace qv {
namespace {

using test::kFrame;

// Runs the scenes registered for the edit command in one runtime, so that a key press can really
// move from the editor to the level and back. The session lives outside those scenes and carries
// the edited level and its history across each change. Objects found in a scene are valid only
// until the next scene loads.
class EditorTestPlay : public test::EditorFolder {
protected:
    void TearDown() override {
        GameBoard::GMode() = GameMode::Play;
        EditorFolder::TearDown();
    }
    // The parameter is written qv::Key because this method hides the enum's name inside the class.
    // The three frames after the release give a scene change started by the key time to finish.
    void Key(qv::Key k) {
        rt.GetInput().SetKey(k, true);
        rt.Step(kFrame);
        rt.GetInput().SetKey(k, false);
        for (int i = 0; i < 3; ++i) rt.Step(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }
    // The editor as the edit command opens it.
    LevelEditor* OpenEditor() {
        GameEvents::ClearAll();
        auto doc = OpenEditorDocument(Path("levels.json"), catalog);
        EXPECT_TRUE(doc) << doc.error();
        if (!doc) return nullptr;
        session = std::make_unique<EditorSession>(std::move(doc.value()));
        rt.SetPrefs(std::make_unique<MemoryPrefs>());
        // The registered scenes use this session, so it has to stay alive as long as the runtime;
        // its place before rt among the members sees to that.
        RegisterEditorScenes(rt, *session);
        rt.LoadSceneNow(kEditorSceneIndex);
        rt.Step(kFrame);
        return rt.FindObjectOfType<LevelEditor>();
    }
    // The question in front, once it has opened.
    WarningMessController* Question() {
        // Polls for up to 35 frames, since the window takes time to open. A window that is closing
        // is passed over, so a question just answered is not mistaken for a new one. Gives null if
        // none appears.
        for (int i = 0; i < 35; ++i) {
            for (WarningMessController* w : rt.FindObjectsOfType<WarningMessController>())
                if (w->IsVisible() && !w->IsClosing()) return w;
            rt.Step(kFrame);
        }
        return nullptr;
    }
    // Gives an empty string for a button that is missing, hidden or without text, so comparing
    // with "" checks that a choice is not offered.
    static std::string Label(const Ref<Button>& b) {
        UIText* t = b ? b->gameObject().GetComponentInChildren<UIText>() : nullptr;
        return b && b->gameObject().ActiveInHierarchy() && t ? t->text : std::string();
    }
    // A press and release of the pointer over the button.
    void Click(Button& b) {
        // Aims at the centre of the button on screen and goes through the pointer input, so the
        // click can miss if something covers the button. The frames after the release let the
        // window act and close.
        const Vector2 at = b.gameObject().GetComponent<RectTransform>()->ScreenRect().Center();
        rt.GetInput().SetPointer(true, at);
        rt.Step(kFrame);
        rt.GetInput().SetPointer(false, at);
        Frames(20);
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
    // The file still says 10 moves, while the session's level now says 17.
    editor->AddMoves(7);  // unsaved: the test-play uses the level as edited

    Key(Key::Enter);
    ASSERT_EQ(rt.ActiveSceneIndex(), SceneIndex::Level);
    EXPECT_EQ(GameBoard::GMode(), GameMode::Play);
    GameBoard* board = GameBoard::Instance();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->CurrentGrid(), nullptr);
    // The board plays the session's own level object and not one read from disk, which is how
    // unsaved edits reach the test-play.
    EXPECT_EQ(board->CurrentGrid()->LcSet, session->Level());

    // A moment of play first: the header's score counter runs for half a second after the start.
    for (int i = 0; i < 35; ++i) rt.Step(kFrame);
    Key(Key::Escape);
    ASSERT_EQ(rt.ActiveSceneIndex(), kEditorSceneIndex);
    EXPECT_EQ(GameBoard::GMode(), GameMode::Edit);
    EXPECT_EQ(session->Level()->LevelMission().MovesConstrain(), 17);
    // The editor scene was loaded anew, so the earlier pointer no longer counts and the editor is
    // looked up again.
    editor = rt.FindObjectOfType<LevelEditor>();
    ASSERT_NE(editor, nullptr);
    // The history came back with the level.
    editor->Undo();
    EXPECT_EQ(session->Level()->LevelMission().MovesConstrain(), 10);
}

// Without unsaved edits the question has two answers, and the third button stays hidden. Escape on
// the question means stay and Enter means leave.
TEST_F(EditorTestPlay, EscapeAsksBeforeLeavingAndNeverLeadsIntoTheGame) {
    ASSERT_NE(OpenEditor(), nullptr);
    EXPECT_EQ(BackButton::Instance(), nullptr) << "the game's back key stays out of the editor";
    Key(Key::Escape);
    WarningMessController* q = Question();
    ASSERT_NE(q, nullptr) << "Escape asks first";
    EXPECT_EQ(q->Caption(), "Leave the editor?");
    EXPECT_EQ(Label(q->yesButton), "Leave");
    EXPECT_EQ(Label(q->cancelButton), "Stay");
    EXPECT_EQ(Label(q->noButton), "");
    Key(Key::Escape);  // stays
    Frames(20);
    // Staying must close the window completely and leave no quit request behind, or the second
    // round below would not start from a plain editor.
    EXPECT_FALSE(ModalLayerUp(rt));
    EXPECT_FALSE(rt.QuitRequested());
    EXPECT_EQ(rt.ActiveSceneIndex(), kEditorSceneIndex);

    Key(Key::Escape);
    ASSERT_NE(Question(), nullptr);
    Key(Key::Enter);  // leaves
    Frames(20);
    EXPECT_TRUE(rt.QuitRequested());
    EXPECT_EQ(rt.ActiveSceneIndex(), kEditorSceneIndex) << "leaving ends the editor, not in the title";
}

// One way to answer the question about unsaved changes: the label to press, whether the program
// then ends, and the moves the file should hold afterwards. The file starts at 10 and the edit
// adds 7, so 17 appears only if the answer saved.
struct LeaveChoice {
    const char* button;
    bool quits;
    int movesOnDisk;
};

class EditorLeaving : public EditorTestPlay, public ::testing::WithParamInterface<LeaveChoice> {};

TEST_P(EditorLeaving, WithUnsavedEditsTheQuestionOffersToSaveThemFirst) {
    const LeaveChoice c = GetParam();
    LevelEditor* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->AddMoves(7);
    Key(Key::Escape);
    WarningMessController* q = Question();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Caption(), "Unsaved changes");
    Button* pressed = nullptr;
    // Finds the button by its label, so the test does not depend on which of the three places
    // carries which choice. A hidden button has an empty label and never matches.
    for (const Ref<Button>* b : {&q->yesButton, &q->noButton, &q->cancelButton})
        if (Label(*b) == c.button) pressed = b->Get();
    ASSERT_NE(pressed, nullptr) << "a button named " << c.button;
    Click(*pressed);
    EXPECT_EQ(rt.QuitRequested(), c.quits);
    // The file is read, not the session, because the edit made the session's level 17 before any
    // button was pressed.
    auto onDisk = LoadLevelFile(Path("levels/level_001.json"), *catalog);
    ASSERT_TRUE(onDisk) << onDisk.error();
    EXPECT_EQ(onDisk.value()->LevelMission().MovesConstrain(), c.movesOnDisk);
}

INSTANTIATE_TEST_SUITE_P(Choices, EditorLeaving,
                         ::testing::Values(LeaveChoice{"Stay", false, 10}, LeaveChoice{"Leave", true, 10},
                                           LeaveChoice{"Save", true, 17}));

TEST_F(EditorTestPlay, EveryWayOutOfATestPlayComesBackToTheEditor) {
    for (int way : {SceneIndex::Start, SceneIndex::Map, SceneIndex::AfterLastLevel}) {
        SCOPED_TRACE(way);
        // The editor is opened only on the first pass. Later passes start from the one the
        // previous way out led to, which shows that it can start another test-play.
        if (!rt.FindObjectOfType<LevelEditor>()) {
            ASSERT_NE(OpenEditor(), nullptr);
        }
        Key(Key::Enter);
        ASSERT_EQ(rt.ActiveSceneIndex(), SceneIndex::Level);
        // What the level's windows do: the map, the next level after the last, or the title.
        rt.LoadScene(way);
        // LoadScene asks for the change and the following frames carry it out. The index asked for
        // is one of the game's own scenes, yet the editor must be the one that comes up.
        Frames(3);
        EXPECT_EQ(rt.ActiveSceneIndex(), kEditorSceneIndex);
        EXPECT_NE(rt.FindObjectOfType<LevelEditor>(), nullptr);
    }
}

}  // namespace
}  // namespace qv
