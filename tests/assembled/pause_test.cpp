// A pause is a pause: P or the pause button bring up the pause window, the level's clock stands
// still behind it, nothing the player tries meanwhile (aim, shot, swap, booster) happens then or
// after it, and Resume, Escape, Enter and P each let the game go on.
#include "tests/assembled/assembled_game.h"

#include <string>
#include <vector>

#include "levelplay/result/win_controller.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "progression/lives/life_inc_timer.h"
#include "progression/profile/profile_keys.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"
#include "shooting/boosters/booster.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv::assembled {
namespace {

class Pausing : public AssembledGame {
protected:
    // Into level `number` from its mission window, the grid scrolled into view.
    void PlayLevel(int number) {
        PassLevels(number - 1);
        StartAt(SceneIndex::Level);
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
        Click("MissionWindow/PlayButton");
        ASSERT_TRUE(RunUntilNoWindow());
        Seconds(1.0f);
        shots_ = 0;
        Shooter().ShootEvent.Add([this] { ++shots_; });
    }
    BubblesShooter& Shooter() { return *ActiveLevelScene()->shooter; }
    WinController& Win() { return *ActiveLevelScene()->winController; }
    bool Paused() { return Shows("PauseWindow") && rt().GetTime().timeScale == 0.0f; }
    bool AimLineShown() {
        GameObject* line = Shooter().ShootLine();
        return line && line->ActiveInHierarchy();
    }
    // The pointer held on the board, aiming up to the left of the launcher.
    void AimWithPointer() {
        for (int i = 0; i <= 8; ++i) {
            rt().GetInput().SetPointer(true, Vector2{270.0f - 3.0f * i, 300.0f + 50.0f * i});
            Frames(1);
        }
    }
    void LiftPointer() {
        rt().GetInput().SetPointer(false, Vector2{246, 700});
        Frames(1);
    }
    Vector2 LoadedBubbleOnScreen() {
        ShootBubble* ball = Shooter().shootBubble();
        const Camera* cam = Camera::Main();
        return ball && cam ? cam->WorldToScreenPoint(ball->gameObject().Position()).XY() : Vector2{};
    }
    // Everything a player does to aim, shoot, swap or load a booster, tried in the pause window's
    // face: the keys, a drag on the board, and presses on the loaded bubble and on a booster button.
    void TryToPlay() {
        TryToShoot();
        ClickAt(LoadedBubbleOnScreen());
        ClickAt(ScreenPointOf(kBooster));
    }
    // The level with the first booster handed out, and that booster's button.
    static constexpr int kBoosterLevel = Booster::kFirstBoosterLevel + 1;
    static constexpr const char* kBooster = "BoosterButton_Rainbow";
    int shots_ = 0;
};

TEST_F(Pausing, NothingTriedWhilePausedHappensThenOrAfter) {
    struct Case {
        std::string pause, resume;
    };
    const std::vector<Case> cases = {
        {"P", "Resume"},
        {"button", "Escape"},
        {"button", "P"},
        {"P", "Enter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("paused by " + c.pause + ", resumed by " + c.resume);
        PlayLevel(kBoosterLevel);
        ASSERT_NE(TextsOf(kBooster + std::string("/Count")), "+") << "the level hands its booster out";
        const int moves = Win().movesRest;
        const ShootBubble* loaded = Shooter().shootBubble();
        if (c.pause == "P") {
            Press(Key::P);
        } else {
            Click("PauseButton");
        }
        ASSERT_TRUE(Paused());
        EXPECT_NE(TextsOf("PauseWindow").find("Paused"), std::string::npos) << TextsOf("PauseWindow");

        TryToPlay();
        Seconds(1.0f);
        EXPECT_TRUE(Paused());
        EXPECT_FALSE(AimLineShown());
        EXPECT_EQ(shots_, 0) << "a shot flew during the pause";
        EXPECT_EQ(Shooter().shootBubble(), loaded) << "the bubbles swapped during the pause";
        EXPECT_EQ(Booster::ActiveBooster(), nullptr) << "a booster was loaded during the pause";

        if (c.resume == "Resume") {
            Click("PauseWindow/ResumeButton");
        } else {
            Press(c.resume == "P" ? Key::P : c.resume == "Escape" ? Key::Escape : Key::Enter);
        }
        Frames(2);
        EXPECT_FALSE(Shows("PauseWindow"));
        EXPECT_FALSE(ModalUp());
        EXPECT_EQ(rt().GetTime().timeScale, 1.0f);
        EXPECT_EQ(Scene(), SceneIndex::Level) << "resuming left the level";
        // Nothing tried during the pause comes through now that the game runs again.
        Seconds(2.0f);
        EXPECT_EQ(shots_, 0) << "a shot tried during the pause flew after it";
        EXPECT_EQ(Win().movesRest, moves);
        EXPECT_EQ(Shooter().shootBubble(), loaded) << "a swap tried during the pause came after it";
        EXPECT_EQ(Booster::ActiveBooster(), nullptr) << "a booster pressed during the pause came after it";
        // The same presses and keys play again.
        ClickAt(LoadedBubbleOnScreen());
        Seconds(1.0f);
        EXPECT_NE(Shooter().shootBubble(), loaded) << "a tap on the loaded bubble does not swap";
        ClickAt(ScreenPointOf(kBooster));
        Frames(2);
        EXPECT_NE(Booster::ActiveBooster(), nullptr) << "the booster button does not load it";
        Press(Key::Space);
        EXPECT_TRUE(RunUntil([&] { return shots_ == 1; }, 3.0f)) << "Space does not shoot after the pause";
        Restart();
    }
}

TEST_F(Pausing, AShotAimedWhenThePauseCameNeverFlies) {
    PassLevels(0);
    StartAt(SceneIndex::Level);
    ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
    // The mission window in front has the keys and the pointer: no pause behind it.
    Press(Key::P);
    EXPECT_FALSE(Shows("PauseWindow"));
    EXPECT_FALSE(Reachable("PauseButton"));
    Restart();

    PlayLevel(1);
    AimWithPointer();
    ASSERT_TRUE(AimLineShown());
    Press(Key::P);
    ASSERT_TRUE(Paused());
    Frames(1);
    EXPECT_FALSE(AimLineShown());
    LiftPointer();
    Seconds(1.0f);
    Press(Key::P);
    ASSERT_FALSE(Shows("PauseWindow"));
    Seconds(2.0f);
    EXPECT_EQ(shots_, 0) << "the aim held when the pause came was shot";
    // The same aim, not interrupted, shoots.
    AimWithPointer();
    LiftPointer();
    EXPECT_TRUE(RunUntil([&] { return shots_ == 1; }, 3.0f));
}

TEST_F(Pausing, TheLevelClockStandsStillAndTheLivesRefillGoesOn) {
    SetPref(ProfileKeys::kLife, 4);
    PlayLevel(FirstTimedLevel(60));
    ASSERT_TRUE(Win().IsTimeLevel());
    Seconds(2.0f);
    auto lifeWait = [] {
        const LifeIncTimer* t = LifeIncTimer::Instance();
        return t ? t->RestMinutes() * 60.0f + t->RestSeconds() : 0.0f;
    };
    const int timeLeft = Win().timeRest;
    const std::string shown = TextsOf("MovesCount");
    const float lifeWaitBefore = lifeWait();
    Click("PauseButton");
    ASSERT_TRUE(Paused());
    Seconds(20.0f);
    EXPECT_EQ(Win().timeRest, timeLeft);
    EXPECT_EQ(TextsOf("MovesCount"), shown);
    // The refill of lives counts real time, paused or not.
    EXPECT_NEAR(lifeWaitBefore - lifeWait(), 20.0f, 1.5f);

    // The settings open over the pause and close back to it; P belongs to them while they are up.
    Click("PauseWindow/SettingsButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("SettingsWindow"); }, 1.0f));
    Press(Key::P);
    EXPECT_TRUE(Shows("SettingsWindow"));
    EXPECT_TRUE(Paused());
    Press(Key::Escape);
    Frames(2);
    EXPECT_FALSE(Shows("SettingsWindow"));
    EXPECT_TRUE(Paused()) << "closing the settings ended the pause";
    Seconds(5.0f);
    EXPECT_EQ(Win().timeRest, timeLeft);

    Press(Key::P);
    Seconds(5.0f);
    EXPECT_FALSE(Paused());
    EXPECT_NEAR(Win().timeRest, timeLeft - 5, 1);
}

}  // namespace
}  // namespace qv::assembled
