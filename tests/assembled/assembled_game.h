#pragma once
// The game as the program assembles it (the shipped levels, the preference store in a folder of
// its own, the outside services, the five scenes), driven headless through the pointer and the
// keys the way a player drives the window. Tests say what the player does and read what shows:
//
//   SetPref(ProfileKeys::kLife, 0);        // the stored profile, before the game starts
//   StartAt(SceneIndex::Map);
//   Click("NextLevelButton");              // the pointer presses and lifts over that object
//   Press(Key::Enter);                     // one key, down for a frame and up the next
//   ASSERT_TRUE(RunUntil([&] { return Shows("LifeShopWindow"); }));
//   EXPECT_EQ(Pref(ProfileKeys::kCoins), 250);

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_assembly.h"
#include "art/sounds.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/runtime.h"
#include "platform/sprite.h"
#include "tests/hud/recording_audio.h"

namespace qv {

class GameConstructSet;
class PopUpsController;

namespace assembled {

class AssembledGame : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 35.0f;
    // The length of each frame the game runs (the window's are never exactly equal).
    float frameTime = kFrame;

    void SetUp() override;
    void TearDown() override;

    // --- before the game starts: the stored profile and settings ---
    void SetPref(const std::string& key, int value);
    void SetPref(const std::string& key, const std::string& value);
    // A profile that has passed levels 1 .. count with these stars (3 each when empty).
    void PassLevels(int count, int stars = 3);
    // The tutorial cards come up as for a new player. Without this call the player has seen them
    // all, so that a test of something else goes from Play straight into the level.
    void ShowTutorialCards() { tutorialCards_ = true; }

    // --- the game ---
    // Builds the game as the program does and opens that scene (SceneIndex::...).
    void StartAt(int scene);
    // Closes the game; the next StartAt begins afresh with an empty store (tables of cases), or,
    // keeping the saves, the same folder on the same morning (a restart of the program).
    void Restart(bool keepSaves = false);
    // Opens the map and takes the main choice (Enter) of every window that comes up there by
    // itself (a new player's daily reward, a full chest), until no window is left.
    void OpenMap();
    // Starts at the title and goes through "Play" to the map, as a player comes to it.
    void StartOnMap();
    void Frames(int count = 1);
    void Seconds(float seconds);
    // Runs frames until the condition holds (false after maxSeconds of game frames).
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 15.0f);
    // Runs until every window has closed and gone (a closing window still covers the screen).
    bool RunUntilNoWindow(float maxSeconds = 15.0f);
    // Runs until the scene with that build index is up and its first frames have run.
    bool RunUntilScene(int buildIndex, float maxSeconds = 15.0f);

    // --- what the player does ---
    void Press(Key key);
    // The pointer goes down at the middle of the named active object and comes up there next frame;
    // the test fails when something covers that point.
    void Click(const std::string& name);
    // The same at a screen point (pixels, origin bottom-left).
    void ClickAt(Vector2 screen);
    // Holds the pointer at a point for frames (aiming on the board), then lifts it.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    // Every way a level shot goes: Space, the aim turned by Left and Space again, and the pointer
    // pressed on the board, aiming up and letting go (for tests that nothing may shoot now).
    void TryToShoot();
    void Type(const std::string& text);
    // Waits out an advertisement that is up (an interstitial, a video) and closes it.
    void CloseAdvertisement();
    void Scroll(Vector2 at, float delta);

    // --- what shows ---
    Runtime& rt() { return *rt_; }
    int Scene() const { return rt_->ActiveSceneIndex(); }
    // The active object of that name; "Window/Button" looks for Button somewhere below Window.
    GameObject* Find(const std::string& path) const;
    bool Shows(const std::string& name) const { return Find(name) != nullptr; }
    // The middle of a named interface element or world object, in screen pixels.
    Vector2 ScreenPointOf(const std::string& name) const;
    // The pointer pressing the middle of the named object reaches it (nothing lies over it).
    bool Reachable(const std::string& name) const;
    // The same over the whole element: its middle and the middles of its four quarters.
    bool WhollyReachable(const std::string& name) const;
    // The open window (popup) with this description, not closing.
    PopUpsController* Window(const std::string& description) const;
    // The newest open popup window that is not closing, or nullptr.
    PopUpsController* TopWindow() const;
    // Texts of every active UIText under the named object, joined by " | ".
    std::string TextsOf(const std::string& name) const;
    // A window, message, advertisement or dialog is up.
    bool ModalUp() const;
    int Pref(const std::string& key, int fallback = 0) const;
    std::string PrefText(const std::string& key) const;

    // Analytics event names the game has written to its file, in order.
    std::vector<std::string> AnalyticsEvents() const;
    // Clip names the game has played, in order (the real sound manager on a recording device).
    const std::vector<std::string>& PlayedSounds() const { return audio_->played; }

    // Names of the windows that came up by themselves while OpenMap ran.
    std::vector<std::string> openedByThemselves;

    // Every picture name the game asked for so far, and those the art does not know.
    const std::set<std::string>& RequestedSprites() const { return *requested_; }
    std::set<std::string> UnknownSprites() const;

    std::shared_ptr<GameConstructSet> levels;
    // Level numbers (1-based) picked by what they are, so a test survives new level designs: the
    // first against the clock with more than minSeconds, and the count with the most rows of bubbles
    // whose last row is at most lastRow.
    int FirstTimedLevel(int minSeconds = 0) const;
    std::vector<int> TallestLevels(int count, int lastRow) const;
    // The run's --ads and --analytics choices, as the command line gives them (set before StartAt).
    ServicesOptions services;

private:
    void SetPointer(bool down, Vector2 screen);

    std::filesystem::path dataDir_;
    // Declared before the runtime: the sound manager plays into it until the very end.
    std::unique_ptr<SoundLibrary> sounds_;
    std::unique_ptr<hudtest::RecordingAudio> audio_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<GameAssembly> assembly_;
    bool tutorialCards_ = false;
    std::map<std::string, int> intPrefs_;
    std::map<std::string, std::string> textPrefs_;
    std::shared_ptr<std::set<std::string>> requested_ = std::make_shared<std::set<std::string>>();
    std::map<std::string, SpritePtr> sprites_;
};

}  // namespace assembled
}  // namespace qv
