// The small shell components: the back key, quitting, pausing, leaving a level and loading a
// scene by itself.

#include <gtest/gtest.h>

#include "presentation/popups/warning_mess_controller.h"
#include "presentation/shell/application_quit.h"
#include "presentation/shell/back_button.h"
#include "presentation/shell/pauser.h"
#include "presentation/shell/quit_level.h"
#include "presentation/shell/scene_load_helper.h"
#include "progression/profile/match_player.h"
#include "tests/progression/progression_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace qv::testing_shell {
namespace {

// Press runs just two frames, one with the key down and one with it up, so the scene must change
// within them. The second press finds the start scene active and asks to quit instead.
TEST_F(ShellTest, EscapeGoesBackToTheStartSceneAtOnceAndQuitsFromThere) {
    ASSERT_NE(BackButton::Instance(), nullptr);
    Press(Key::Escape);
    EXPECT_EQ(rt.ActiveSceneIndex(), 0) << "no loading window on the way back";
    EXPECT_FALSE(rt.QuitRequested());
    Press(Key::Escape);
    EXPECT_TRUE(rt.QuitRequested());
}

// The flag takes the place of the scene rule: from the level, scene 2, Escape asks to quit and the
// scene stays as it is.
TEST_F(ShellTest, WithThePlatformsOwnHandlingEscapeQuitsFromAnyScene) {
    BackButton::Instance()->defaultBehavior = true;
    Press(Key::Escape);
    EXPECT_TRUE(rt.QuitRequested());
    EXPECT_EQ(rt.ActiveSceneIndex(), 2);
}

TEST_F(ShellTest, ASecondBackButtonGoesAndOneEscapeActsOnce) {
    // The Ref reads as false once its object is destroyed, which lets the test see the duplicate
    // go without touching a dangling pointer. One frame is enough for that.
    Ref<GameObject> second(&rt.CreateObject("Back"));
    second->AddComponent<BackButton>();
    Frames(1);
    EXPECT_FALSE(second);
    Press(Key::Escape);
    EXPECT_EQ(rt.ActiveSceneIndex(), 0);
    EXPECT_FALSE(rt.QuitRequested()) << "a second handler would have quit from the start scene";
}

TEST_F(ShellTest, ApplicationQuitEndsTheLoopFromItsButtonOrTheEscapeKey) {
    auto* quit = rt.CreateObject("Quit").AddComponent<ApplicationQuit>();
    Frames(1);
    quit->Quit();
    EXPECT_TRUE(rt.QuitRequested());

    // A fresh runtime is needed because the quit request on rt is already set. It also has no
    // shell installed, so no back button can answer Escape in place of the component under test.
    Runtime other;
    other.CreateObject("Quit").AddComponent<ApplicationQuit>();
    other.Step(kFrame);
    EXPECT_FALSE(other.QuitRequested());
    other.GetInput().SetKey(Key::Escape, true);
    other.Step(kFrame);
    EXPECT_TRUE(other.QuitRequested());
}

// The toggle waits for the release, so a held key gives one change and not one per frame. While
// paused the scale is 0 and game time stands still over ten frames, yet the component still sees
// the next P, so its own update does not depend on game time passing.
TEST_F(ShellTest, PTogglesThePauseWhenReleasedAndOwnsTheTimeScale) {
    auto* pauser = rt.CreateObject("Pauser").AddComponent<Pauser>();
    Frames(1);
    rt.GetInput().SetKey(Key::P, true);
    Frames(1);
    EXPECT_FALSE(pauser->Paused()) << "the pause comes with the release";
    rt.GetInput().SetKey(Key::P, false);
    Frames(1);
    EXPECT_TRUE(pauser->Paused());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    const double frozen = Time::time();
    Frames(10);
    EXPECT_DOUBLE_EQ(Time::time(), frozen);

    Press(Key::P);
    EXPECT_FALSE(pauser->Paused());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // A scale set by other code lasts until the next frame, when the unpaused component writes 1
    // over it. Slow motion set this way would not hold while a Pauser is in the scene.
    Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "set again every frame";
}

// The time scale belongs to the runtime and outlasts the scene, while the Pauser sits on an object
// of the old one. Without a reset, the start scene would begin with a scale of 0.
TEST_F(ShellTest, LeavingTheSceneWhilePausedDoesNotFreezeTheNextOne) {
    rt.CreateObject("Pauser").AddComponent<Pauser>();
    Press(Key::P);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Escape resumes from the pause window; a scene change from elsewhere may still come while
    // paused.
    rt.LoadScene(0);
    Frames(2);
    ASSERT_EQ(rt.ActiveSceneIndex(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Adds a player with a catalog and the component under test to the level scene that the base
// set-up has already loaded. The number of lives is read after one frame, so the tests compare
// against the count they really start from.
class QuitLevelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        player = rt.CreateObject("MatchPlayer").AddComponent<MatchPlayer>();
        player->gcSet = testing::MakeCatalog();
        quit = rt.CreateObject("QuitLevel").AddComponent<QuitLevel>();
        Frames(1);
        lives = player->Life();
    }
    // Looks the window up afresh on each call, since it goes away after an answer; null means that
    // no question is open.
    WarningMessController* Question() { return rt.FindObjectOfType<WarningMessController>(); }

    MatchPlayer* player = nullptr;
    QuitLevel* quit = nullptr;
    int lives = 0;
};

TEST_F(QuitLevelTest, YesTakesOneLifeAndGoesToTheMapThroughTheLoader) {
    ASSERT_GT(lives, 0);
    quit->Show();
    ASSERT_NE(Question(), nullptr);
    // 15 frames are about 0.43 seconds, which lets the window come up before it is answered.
    Frames(15);
    Question()->Yes_Click();
    Frames(15);
    // The life is checked while the level is still active, so it is taken before the map has
    // loaded and not on arrival there.
    EXPECT_EQ(player->Life(), lives - 1);
    EXPECT_TRUE(loader->LoadGroup) << "the map comes through the loading window";
    RunUntil([&] { return rt.ActiveSceneIndex() == 1; });
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
}

TEST_F(QuitLevelTest, NoKeepsTheLevelAndTheLife) {
    quit->Show();
    Frames(15);
    Question()->No_Click();
    Frames(30);
    EXPECT_EQ(player->Life(), lives);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(rt.ActiveSceneIndex(), 2);
}

// No frame runs between the two calls, so the second must already find the leaving under way.
// Scene 5 is not registered in the fixture, yet the map, scene 1, is what loads.
TEST_F(QuitLevelTest, LeavingTwiceCostsOneLife) {
    quit->MoveToScene(5);
    quit->MoveToScene(5);
    EXPECT_EQ(player->Life(), lives - 1);
    RunUntil([&] { return rt.ActiveSceneIndex() == 1; });
    EXPECT_EQ(rt.ActiveSceneIndex(), 1) << "the argument does not choose the scene";
}

TEST_F(ShellTest, SceneLoadHelperLoadsItsSceneAfterTheDelay) {
    auto* helper = rt.CreateObject("Helper").AddComponent<SceneLoadHelper>();
    helper->autoLoad = true;
    helper->autoLoadDelay = 1.0f;
    helper->autoLoadSceneIndex = 1;
    // At 35 frames a second, 30 frames are about 0.86 seconds and fall short of the delay; ten
    // more make about 1.14 and pass it.
    Frames(30);
    EXPECT_FALSE(loader->LoadGroup) << "nothing before the delay";
    Frames(10);
    EXPECT_TRUE(loader->LoadGroup);
    RunUntil([&] { return rt.ActiveSceneIndex() == 1; });
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
}

TEST_F(ShellTest, SceneLoadHelperWithoutAutoLoadWaitsForItsButton) {
    auto* helper = rt.CreateObject("Helper").AddComponent<SceneLoadHelper>();
    // 70 frames are two seconds, twice the delay used in the test above, so a load that started by
    // itself would have shown its window by now.
    Frames(70);
    EXPECT_FALSE(loader->LoadGroup);
    helper->LoadSceneByIndex(0);
    RunUntil([&] { return rt.ActiveSceneIndex() == 0; });
    EXPECT_EQ(rt.ActiveSceneIndex(), 0);
}

}  // namespace
}  // namespace qv::testing_shell
