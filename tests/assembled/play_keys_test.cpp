// Keyboard play of a level as a player without a mouse meets it: every action's key does what the
// pointer would (aim, fine aim, shoot, swap, each booster, the owl's ball), the keys are changed in
// the settings' keys window and kept over a restart, a key another action held moves over and the
// window says so, a damaged stored choice falls back to the default keys with an error naming it,
// and the hint of the first levels names the keys as they are bound.
#include "tests/assembled/assembled_game.h"
#include "tests/assembled/text_in_boxes.h"

#include <cmath>
#include <string>
#include <vector>

#include "levelplay/board/game_events.h"
#include "platform/game_object.h"
#include "presentation/effects/add_level_hints.h"
#include "presentation/input/key_bindings.h"
#include "presentation/input/keyboard_aim.h"
#include "presentation/input/keys_window.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"
#include "shooting/boosters/booster.h"
#include "shooting/character/level_owls.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv::assembled {
namespace {

class PlayKeys : public AssembledGame {
protected:
    // Into the next level from the map, past its mission window, with the grid in view.
    void PlayLevel(int levelsPassed = 0) {
        if (levelsPassed > 0) PassLevels(levelsPassed);
        StartAt(SceneIndex::Level);
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
        Click("MissionWindow/PlayButton");
        ASSERT_TRUE(RunUntilNoWindow());
        ASSERT_TRUE(RunUntil([&] { return Launcher().shootBubble() && Launcher().shootBubbleNext(); }));
        Seconds(1.0f);  // the grid scrolls into view
        shots_ = 0;
        Launcher().ShootEvent.Add([this] { ++shots_; });
    }
    BubblesShooter& Launcher() { return *ActiveLevelScene()->shooter; }
    KeyboardAim& Aim() { return *rt().FindObjectOfType<KeyboardAim>(); }
    void Hold(const std::vector<Key>& keys, float seconds) {
        for (Key k : keys) rt().GetInput().SetKey(k, true);
        Seconds(seconds);
        for (Key k : keys) rt().GetInput().SetKey(k, false);
        Frames(1);
    }
    // The launcher's two bubbles changed places.
    bool Swaps(Key key) {
        ShootBubble* current = Launcher().shootBubble();
        ShootBubble* next = Launcher().shootBubbleNext();
        Press(key);
        Seconds(0.5f);
        return Launcher().shootBubble() == next && Launcher().shootBubbleNext() == current;
    }
    // From the map's settings to the keys window.
    void OpenKeysWindowOnMap() {
        OpenMap();
        Click("SettingsButton");
        ASSERT_TRUE(RunUntil([&] { return Shows("SettingsWindow"); }));
        Click("SettingsWindow/keysButton");
        ASSERT_TRUE(RunUntil([&] { return Shows("KeysWindow"); }));
    }
    // A press on the action's row, then the key.
    void Rebind(const std::string& action, Key key) {
        Click("KeysWindow/" + action + "Keys");
        Frames(1);
        EXPECT_EQ(TextsOf("KeysWindow/" + action + "Keys"), KeysWindow::kAskText);
        Press(key);
    }
    int shots_ = 0;
};

TEST_F(PlayKeys, AimFineAimAndShootKeysPlayTheLevel) {
    PlayLevel();
    Hold({Key::Left}, 0.4f);
    const float left = Aim().AimAngle();
    EXPECT_LT(left, -15.0f) << "Left turns the aim to the left";
    Hold({Key::D}, 0.2f);
    const float coarse = Aim().AimAngle() - left;
    EXPECT_GT(coarse, 8.0f) << "D turns it to the right";
    Hold({Key::Shift, Key::Right}, 0.2f);
    const float fine = Aim().AimAngle() - left - coarse;
    EXPECT_GT(fine, 0.5f) << "Shift with Right still turns";
    EXPECT_LT(fine * 4.0f, coarse) << "held with Shift the aim turns a fraction as fast";
    Press(Key::Space);
    EXPECT_TRUE(RunUntil([&] { return shots_ == 1; }, 2.0f)) << "Space shoots";
}

TEST_F(PlayKeys, SwapAndBoosterKeysDoWhatTheLauncherAndTheFooterButtonsDo) {
    PlayLevel(Booster::kFirstBoosterLevel);
    EXPECT_TRUE(Swaps(Key::Down)) << "Down swaps the bubbles";
    EXPECT_TRUE(Swaps(Key::S)) << "S swaps the bubbles";

    const std::vector<Booster*> boosters = Booster::All();
    ASSERT_GE(boosters.size(), 2u);
    for (Booster* b : boosters) b->SetCount(2);
    Frames(2);
    Press(Key::Num1);
    Frames(2);
    EXPECT_EQ(Booster::ActiveBooster(), boosters[0]) << "1 loads the first booster of the footer";
    EXPECT_NE(Launcher().hiddenShootBubble(), nullptr) << "its ball stands in for the bubble";
    Press(Key::Num2);
    Frames(2);
    EXPECT_EQ(Booster::ActiveBooster(), boosters[1]) << "2 loads the second in its place";
    Press(Key::Num2);
    Frames(2);
    EXPECT_EQ(Booster::ActiveBooster(), nullptr) << "a second press puts it back";
    EXPECT_EQ(Launcher().hiddenShootBubble(), nullptr);
    EXPECT_EQ(shots_, 0);
    EXPECT_EQ(boosters[0]->Count(), 2) << "loading spends nothing";
}

TEST_F(PlayKeys, TheCharacterKeyBringsTheOwlsBallBack) {
    PlayLevel(kOwlFromLevel);
    // Falling bubbles fill the owl's gauge; its ball comes into the shooting slot.
    for (int i = 0; i < 20; ++i) GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(10);
    ASSERT_TRUE(RunUntil([&] { return Launcher().characterBall() != nullptr; }, 3.0f));
    Seconds(1.0f);
    ShootBubble* ball = Launcher().characterBall();
    ASSERT_EQ(Launcher().shootBubble(), ball);

    Press(Key::Down);
    Seconds(0.5f);
    ASSERT_EQ(Launcher().shootBubbleNext(), ball) << "swapped away";
    Press(Key::C);
    Seconds(0.5f);
    EXPECT_EQ(Launcher().shootBubble(), ball) << "C brings the owl's ball back to be shot";

    for (Booster* b : Booster::All()) b->SetCount(1);
    Frames(2);
    Press(Key::Num1);
    Frames(2);
    ASSERT_NE(Booster::ActiveBooster(), nullptr);
    EXPECT_EQ(Launcher().characterBall(), ball) << "it waits behind the booster";
    Press(Key::C);
    Frames(2);
    EXPECT_EQ(Booster::ActiveBooster(), nullptr) << "the booster is put back";
    EXPECT_EQ(Launcher().shootBubble(), ball);
    EXPECT_EQ(Booster::All()[0]->Count(), 1);
}

TEST_F(PlayKeys, AReboundKeyPlaysAndTheOldOneNoLongerDoesAlsoAfterARestart) {
    OpenKeysWindowOnMap();
    Rebind("swap", Key::X);
    EXPECT_EQ(TextsOf("KeysWindow/swapKeys"), "X");
    Rebind("shoot", Key::J);
    EXPECT_EQ(TextsOf("KeysWindow/shootKeys"), "J");
    EXPECT_EQ(PrefText("qv_keys_swap"), "X") << "stored at once";
    Click("KeysWindow/closeButton");
    Frames(2);
    EXPECT_FALSE(Shows("KeysWindow"));
    EXPECT_TRUE(Shows("SettingsWindow")) << "the settings it came from stay";

    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
        if (restarted) Restart(true);
        PlayLevel();
        EXPECT_FALSE(Swaps(Key::Down)) << "the old swap key swaps";
        EXPECT_TRUE(Swaps(Key::X)) << "the new swap key does nothing";
        Press(Key::Space);
        Seconds(1.0f);
        EXPECT_EQ(shots_, 0) << "the old shoot key shot";
        Press(Key::J);
        EXPECT_TRUE(RunUntil([&] { return shots_ == 1; }, 2.0f)) << "J shoots";
    }

    // Changed again from the level's own settings, the level plays the new key at once.
    ASSERT_TRUE(RunUntil([&] { return Launcher().shootBubble() && Launcher().shootBubbleNext(); }));
    Click("SettingsButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("SettingsWindow"); }));
    Click("SettingsWindow/keysButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("KeysWindow"); }));
    Rebind("swap", Key::Z);
    EXPECT_EQ(TextsOf("KeysWindow/swapKeys"), "Z");
    Press(Key::Escape);
    Press(Key::Escape);
    ASSERT_TRUE(RunUntilNoWindow());
    EXPECT_FALSE(Swaps(Key::X));
    EXPECT_TRUE(Swaps(Key::Z));
}

TEST_F(PlayKeys, AKeyAnotherActionHeldMovesOverAndTheWindowSaysWhat) {
    struct Case {
        const char* action;
        Key key;
        const char* shows;
        const char* from;
        const char* fromShows;  // what the action that held the key plays now
        const char* notice;
        bool stillAsks;
    };
    const std::vector<Case> cases = {
        // Aim left keeps its other key.
        {"swap", Key::A, "A", "aimleft", "Left", "A moved from Aim left, which keeps Left", false},
        // The owl's ball had no other key: it takes the shot's, the two change places.
        {"shoot", Key::C, "C", "character", "Space", "C moved from Owl's ball, which takes Space", false},
        // A window key is refused and the question stays.
        {"shoot", Key::P, KeysWindow::kAskText, "", "", "P stays with the windows: choose another key", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        OpenKeysWindowOnMap();
        Rebind(c.action, c.key);
        EXPECT_EQ(TextsOf(std::string("KeysWindow/") + c.action + "Keys"), c.shows);
        if (*c.fromShows) {
            EXPECT_EQ(TextsOf(std::string("KeysWindow/") + c.from + "Keys"), c.fromShows);
        }
        EXPECT_EQ(TextsOf("KeysWindow/notice"), c.notice);
        if (c.stillAsks) {
            // Escape gives up the question without closing the window.
            Press(Key::Escape);
            Frames(2);
            EXPECT_TRUE(Shows("KeysWindow"));
            EXPECT_EQ(TextsOf(std::string("KeysWindow/") + c.action + "Keys"), "Space");
        }
        Restart();
    }

    OpenKeysWindowOnMap();
    Rebind("shoot", Key::C);
    Click("KeysWindow/defaultKeysButton");
    Frames(1);
    EXPECT_EQ(TextsOf("KeysWindow/shootKeys"), "Space");
    EXPECT_EQ(TextsOf("KeysWindow/characterKeys"), "C");
    EXPECT_EQ(TextsOf("KeysWindow/aimleftKeys"), "Left / A");
    EXPECT_EQ(PrefText("qv_keys_shoot"), "") << "the defaults leave nothing stored";
    Press(Key::Escape);
    Frames(2);
    EXPECT_FALSE(Shows("KeysWindow")) << "Escape closes the window when no key is asked for";
}

TEST_F(PlayKeys, ADamagedStoredChoiceFallsBackToTheDefaultKeysWithAnErrorNamingIt) {
    SetPref("qv_keys_shoot", "Spaceship");
    SetPref("qv_keys_swap", "X");
    ::testing::internal::CaptureStderr();
    PlayLevel();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("error"), std::string::npos) << log;
    EXPECT_NE(log.find("qv_keys_shoot = \"Spaceship\""), std::string::npos) << log;
    EXPECT_EQ(log.find("qv_keys_swap"), std::string::npos) << "a good choice is no error:\n" << log;
    EXPECT_TRUE(Swaps(Key::X)) << "the readable choice holds";
    Press(Key::Space);
    EXPECT_TRUE(RunUntil([&] { return shots_ == 1; }, 2.0f)) << "Space, the default, shoots";
    EXPECT_EQ(PrefText("qv_keys_shoot"), "Spaceship") << "the stored text is left for the player to see";
}

TEST_F(PlayKeys, EveryKindOfDamagedChoiceIsNamedAndPlaysTheDefaults) {
    struct Case {
        const char* stored;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"Left,A,D", "more than two keys"},
        {"Enter", "Enter is kept for the windows"},
        {"Left,,A", "\"\" is not a key"},
        {"left", "\"left\" is not a key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SetPref("qv_keys_swap", c.stored);
        ::testing::internal::CaptureStderr();
        StartAt(SceneIndex::Map);
        const std::string swap = KeyBindings::Of(rt()).Describe(PlayAction::Swap);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(std::string("qv_keys_swap = \"") + c.stored), std::string::npos) << log;
        EXPECT_NE(log.find(c.fault), std::string::npos) << log;
        EXPECT_EQ(swap, "Down / S");
        Restart();
    }
    // A stored choice takes its key from another action's defaults; two actions stored with one key
    // (edited by hand): the first in the list keeps it, and that is logged.
    SetPref("qv_keys_character", "Space");
    SetPref("qv_keys_swap", "A");
    SetPref("qv_keys_fineaim", "A");
    ::testing::internal::CaptureStderr();
    StartAt(SceneIndex::Map);
    const KeyBindings& keys = KeyBindings::Of(rt());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(keys.ActionOf(Key::Space), PlayAction::Character);
    EXPECT_EQ(keys.Describe(PlayAction::Shoot), "-");
    EXPECT_EQ(keys.ActionOf(Key::A), PlayAction::FineAim);
    EXPECT_EQ(keys.Describe(PlayAction::AimLeft), "Left");
    EXPECT_EQ(keys.Describe(PlayAction::Swap), "-");
    EXPECT_NE(log.find("A is taken by fineaim and swap"), std::string::npos) << log;
    EXPECT_EQ(log.find("Space is taken"), std::string::npos) << "a default giving way is no fault:\n" << log;
}

TEST_F(PlayKeys, TheHintOfTheFirstLevelNamesTheKeysAsTheyAreBound) {
    SetPref("qv_keys_shoot", "J");
    PlayLevel();
    EXPECT_EQ(TextsOf("LevelHint"), LevelHintText(0)) << "a pointer player reads the pointer's hint";
    Hold({Key::Left}, 0.1f);
    EXPECT_EQ(TextsOf("LevelHint"), "Left / Right to aim, J to shoot");
}

TEST_F(PlayKeys, EveryKeyboardHintStaysInsideItsBanner) {
    TextInBoxes boxes;
    std::string error;
    ASSERT_TRUE(boxes.Ready(error)) << error;
    // The longest key names a player may choose, for the keys each level's hint names.
    const std::vector<std::vector<std::pair<const char*, const char*>>> chosen = {
        {{"qv_keys_aimleft", "Space"}, {"qv_keys_aimright", "Shift"}, {"qv_keys_shoot", "Right"}},
        {{"qv_keys_swap", "Shift"}},
        {{"qv_keys_fineaim", "Space"}},
    };
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        for (const auto& [key, value] : chosen[static_cast<std::size_t>(level)]) SetPref(key, value);
        PlayLevel(level);
        Hold({Key::Left}, 0.1f);
        const std::string hint = TextsOf("LevelHint");
        EXPECT_EQ(hint, KeyboardHintText(level, KeyBindings::Of(rt())));
        std::string listed;
        for (const std::string& p : boxes.Problems(rt())) listed += "\n  " + p;
        EXPECT_TRUE(listed.empty()) << hint << ":" << listed;
        // A line too wide still fits its box, cut and ended in an ellipsis: the hint must be read whole.
        for (const DrawCommand& c : boxes.Frame().Commands())
            EXPECT_EQ(c.text.find("\u2026"), std::string_view::npos) << "cut: " << c.text;
        for (const auto& [key, value] : chosen[static_cast<std::size_t>(level)])
            EXPECT_NE(hint.find(value), std::string::npos) << key;
        Restart();
    }
}

}  // namespace
}  // namespace qv::assembled
