// The presentation pieces on the real level scene: a keyboard shot with the real launcher is heard
// and counted as a move.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/result/win_controller.h"
#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "presentation/input/keyboard_aim.h"
#include "presentation/sound/level_sounds.h"
#include "progression/profile/match_player.h"
#include "scenes/level_scene.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv {
namespace {

// Stands in for the sound device and keeps the name of each clip played, in order, so a test can
// count them. A null clip is recorded as an empty name.
class NameRecorder final : public AudioDevice {
public:
    std::vector<std::string> names;
    bool IsSilent() const override { return false; }
    VoiceId Play(const SoundClipPtr& clip, float, bool) override {
        names.push_back(clip ? clip->name : "");
        // The list has just grown, so voice ids run 1, 2, 3 and no two are alike.
        return static_cast<VoiceId>(names.size());
    }
    void SetVolume(VoiceId, float) override {}
    void Stop(VoiceId) override {}
    void StopAll() override {}
    bool IsPlaying(VoiceId) const override { return false; }
    int Count(const std::string& n) const {
        return static_cast<int>(std::count(names.begin(), names.end(), n));
    }
};

TEST(LevelSceneKeyboardTest, KeyboardShotWithTheRealLauncherLandsAndSpendsAMove) {
    // These values are static and shared by every test in the process, so they are set to a known
    // state before the scene is built.
    GameEvents::ClearAll();
    MainObject::FallDownCount() = 0;
    GameBoard::GMode() = GameMode::Play;
    GameBoard::showLevelMission() = false;
    MatchPlayer::CurrentLevel() = 0;
    const std::string content = QV_SOURCE_CONTENT;
    auto catalog = LoadCatalogFile(content + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    // The level list is read against the catalog, so the catalog has to load first.
    auto levels = LoadLevelListFile(content + "/levels.json", catalog.value());
    ASSERT_TRUE(levels) << levels.error();

    NameRecorder audio;
    SetAudioDevice(&audio);
    {
        // The inner block destroys the runtime, and the components in it, while the recorder is
        // still the audio device. Only then is the device cleared and the recorder destroyed.
        Runtime rt;
        LevelSceneConfig config;
        config.levels = levels.value();
        config.saveData = false;
        LevelScene scene = BuildLevelScene(rt, config);
        GameObject& hud = rt.CreateObject("LevelPresentation");
        // Neither component is given a touch pad, shooter or board, so both have to find the
        // scene's objects by themselves.
        auto* aim = hud.AddComponent<KeyboardAim>();
        hud.AddComponent<LevelSounds>();

        constexpr float kFrame = 1.0f / 60.0f;
        // Waits at most 2000 frames, about 33 seconds of game time, so a board that never starts
        // fails the assertion below and does not hang the test.
        for (int i = 0; i < 2000 && !scene.board->Started(); ++i) rt.Step(kFrame);
        ASSERT_TRUE(scene.board->Started());
        const int moves = scene.winController->movesRest;

        rt.GetInput().SetKey(Key::Left, true);
        // Twelve frames are 0.2 seconds of turning, enough to leave the middle.
        for (int i = 0; i < 12; ++i) rt.Step(kFrame);
        rt.GetInput().SetKey(Key::Left, false);
        rt.Step(kFrame);
        // Checked before Space, so a failure to find a landing cell is told apart from a failure
        // to fire.
        EXPECT_TRUE(scene.shooter->CanShoot()) << "the launcher found no landing cell at the keyboard aim";
        rt.GetInput().SetKey(Key::Space, true);
        rt.Step(kFrame);
        rt.GetInput().SetKey(Key::Space, false);
        // Stops in the frame where the first landing is heard, or after 600 frames, 10 seconds, if
        // none is. The move count and the sounds are then checked at that moment.
        for (int i = 0; i < 600 && audio.Count("land") == 0; ++i) rt.Step(kFrame);
        EXPECT_EQ(scene.winController->movesRest, moves - 1);
        EXPECT_EQ(scene.winController->movesRest, moves - 1);
        EXPECT_EQ(audio.Count("land"), 1);
        // Counted since the recorder was installed, so the music must have started once and not
        // again with the shot.
        EXPECT_EQ(audio.Count("music"), 1);
        EXPECT_FALSE(aim->Armed());
    }
    // The device is held by pointer, so it is cleared before the local recorder goes out of scope.
    SetAudioDevice(nullptr);
    GameEvents::ClearAll();
}

}  // namespace
}  // namespace qv
