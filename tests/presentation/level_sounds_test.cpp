// The level's sounds, heard through a device that records what it is asked to play.

#include "presentation/sound/level_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levelplay/board/game_events.h"
#include "levelplay/result/win_controller.h"
#include "platform/game_object.h"
#include "platform/runtime.h"

namespace qv {
namespace {

// Stands in for the sound hardware and keeps what it was asked to do, in order. A voice id is the
// length of the played list after the new sound is added, so ids start at 1 and begin at 1 again
// when a test clears the list.
class RecordingAudio final : public AudioDevice {
public:
    struct Played {
        std::string name;
        float volume = 0.0f;
        bool loop = false;
    };
    bool silent = false;
    std::vector<Played> played;
    std::vector<VoiceId> stopped;

    bool IsSilent() const override { return silent; }
    VoiceId Play(const SoundClipPtr& clip, float volume, bool loop) override {
        // A null clip is recorded under an empty name, so it still shows up in the list but does
        // not count towards any named sound.
        played.push_back({clip ? clip->name : "", volume, loop});
        return static_cast<VoiceId>(played.size());
    }
    void SetVolume(VoiceId, float) override {}
    void Stop(VoiceId voice) override { stopped.push_back(voice); }
    void StopAll() override {}
    bool IsPlaying(VoiceId) const override { return false; }

    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const Played& p) { return p.name == name; }));
    }
};

class LevelSoundsTest : public ::testing::Test {
protected:
    // The device and both references are in place before the first Step, because that step is
    // where the component starts its music.
    void SetUp() override {
        GameEvents::ClearAll();
        SetAudioDevice(&audio);
        win = rt.CreateObject("WinController").AddComponent<WinController>();
        sounds = rt.CreateObject("LevelSounds").AddComponent<LevelSounds>();
        sounds->sounds = &library;
        sounds->winController = win;
        rt.Step(kFrame);
    }
    // The device belongs to the fixture, so the global pointer is dropped before the fixture's
    // members go.
    void TearDown() override { SetAudioDevice(nullptr); }
    void StepSeconds(float seconds) {
        // Whole frames are run, so the time passed can exceed the request by up to about one
        // frame.
        for (float t = 0; t < seconds; t += kFrame) rt.Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    RecordingAudio audio;
    SoundLibrary library;
    Runtime rt;
    WinController* win = nullptr;
    LevelSounds* sounds = nullptr;
};

TEST_F(LevelSoundsTest, MusicLoopsQuietlyFromTheStart) {
    ASSERT_EQ(audio.Count("music"), 1);
    EXPECT_TRUE(audio.played.front().loop);
    EXPECT_LT(audio.played.front().volume, 0.3f);
}

TEST_F(LevelSoundsTest, BigBurstGivesAFewPopsAndLaterBubblesPopAgain) {
    // All 40 events arrive within one frame, and the pops left over beyond the queue's limit are
    // dropped rather than played late.
    for (int i = 0; i < 40; ++i) GameEvents::Current().CollectGridObjectEvent.Invoke(0);
    StepSeconds(1.0f);
    EXPECT_EQ(audio.Count("pop"), sounds->maxQueuedPops);

    GameEvents::Current().CollectGridObjectEvent.Invoke(0);
    StepSeconds(0.2f);
    EXPECT_EQ(audio.Count("pop"), sounds->maxQueuedPops + 1);
}

TEST_F(LevelSoundsTest, FlightBouncesAtEachWallThenLandsWhenTheBallArrives) {
    // Two walls at 2 and 5 units, landing at 6, at 5 units a second.
    sounds->PlanFlight({2.0f, 5.0f, 6.0f}, 5.0f);
    // At 5 units a second the ball has gone 1.75 units here, short of the wall at 2.
    StepSeconds(0.35f);
    EXPECT_EQ(audio.Count("bounce"), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(audio.Count("bounce"), 1);
    // About 1.05 s in total: past the second wall (5 / 5 = 1.0 s) but before the landing (6 / 5 =
    // 1.2 s).
    StepSeconds(0.6f);
    EXPECT_EQ(audio.Count("bounce"), 2);
    EXPECT_EQ(audio.Count("land"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(audio.Count("land"), 1);
}

TEST_F(LevelSoundsTest, ResultStopsTheMusicAndPlaysItsTune) {
    struct Case {
        bool won;
        const char* tune;
    };
    for (const Case c : {Case{true, "win"}, Case{false, "lose"}}) {
        SCOPED_TRACE(c.tune);
        audio.played.clear();
        audio.stopped.clear();
        LevelSounds* fresh = rt.CreateObject("LevelSounds").AddComponent<LevelSounds>();
        fresh->winController = win;
        fresh->sounds = &library;
        rt.Step(kFrame);
        const VoiceId music = fresh->MusicVoice();
        ASSERT_NE(music, kNoVoice);
        if (c.won)
            win->LevelWinEvent.Invoke();
        else
            win->LevelLooseEvent.Invoke();
        EXPECT_EQ(audio.Count(c.tune), 2);  // this one and the first component of the fixture
        EXPECT_NE(std::find(audio.stopped.begin(), audio.stopped.end(), music), audio.stopped.end());
        // Without this the next case would hear three tunes instead of two.
        rt.Destroy(&fresh->gameObject());
        rt.Step(kFrame);
    }
}

// The component must cope with its win controller going first, and must let go of the global
// collect event when it is destroyed itself.
TEST_F(LevelSoundsTest, WinControllerDestroyedFirstLeavesNothingDangling) {
    rt.Destroy(&win->gameObject());
    rt.Step(kFrame);
    rt.Destroy(&sounds->gameObject());
    rt.Step(kFrame);
    GameEvents::Current().CollectGridObjectEvent.Invoke(0);
    StepSeconds(0.1f);
    EXPECT_EQ(audio.Count("pop"), 0);
}

TEST(LevelSoundsSilentTest, SilentDevicePlaysNothing) {
    GameEvents::ClearAll();
    RecordingAudio audio;
    audio.silent = true;
    SetAudioDevice(&audio);
    {
        // The inner scope destroys the runtime and its components while the device still exists.
        Runtime rt;
        auto* sounds = rt.CreateObject("LevelSounds").AddComponent<LevelSounds>();
        rt.Step(1.0f / 60.0f);
        GameEvents::Current().CollectGridObjectEvent.Invoke(0);
        // The landing would fall after 0.1 s, well inside the 30 frames that follow.
        sounds->PlanFlight({1.0f}, 10.0f);
        for (int i = 0; i < 30; ++i) rt.Step(1.0f / 60.0f);
    }
    SetAudioDevice(nullptr);
    EXPECT_TRUE(audio.played.empty());
}

}  // namespace
}  // namespace qv
