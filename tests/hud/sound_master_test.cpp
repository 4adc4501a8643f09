// The sound manager: stored settings, the music fades, the clip-source limit and sound off.

#include "presentation/sound/sound_master.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/prefs.h"
#include "platform/runtime.h"
#include "presentation/sound/sound_components.h"
#include "presentation/sound/sound_gui_controller.h"
#include "presentation/sound/sound_source.h"
#include "recording_audio.h"
#include "tests/support/frame.h"

namespace qv::hudtest {
namespace {

using test::kFrame;

// Tests the sound manager through its settings, its music source and the voices that reach the
// recording device. MakeMaster wires the clips and normally runs the frame in which the manager
// reads the store and starts the music. Clip voices end when the test finishes them or the game
// stops them, so limits and end callbacks can be checked exactly. Most timings are chosen around
// the music fade of about one second, and the full music loudness is a tenth of the volume.
class SoundTest : public ::testing::Test {
protected:
    // With start set to false no frame runs, so a test can still change flags or add listeners
    // before the settings are loaded.
    SoundMaster& MakeMaster(bool start = true) {
        auto* m = rt.CreateObject("SoundMaster").AddComponent<SoundMaster>();
        m->music = music;
        m->buttonClick = Clip("click");
        m->openWindow = Clip("open");
        m->closeWindow = Clip("close");
        if (start) Frames(1);
        return *m;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }
    // Rounds to the nearest whole frame, so the time that really passes may differ from the one
    // asked for by up to half a frame.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    const RecordingAudio::Voice& MusicVoice(SoundMaster& m) {
        // Looking the voice up with at() makes the test fail loudly if the music has no recorded
        // voice, instead of inserting an empty one.
        return audio.voices.at(m.MusicSource()->Voice());
    }
    int Played(const std::string& clip) const {
        int n = 0;
        for (auto& p : audio.played) n += p == clip ? 1 : 0;
        return n;
    }

    // Declared first: the runtime's sources stop their voices on it while it goes away.
    RecordingAudio audio;
    Runtime rt;
    SoundClipPtr music = Clip("music");
};

TEST_F(SoundTest, FreshInstallHasSoundAndMusicOnAndMusicFadesToATenth) {
    SoundMaster& m = MakeMaster();
    EXPECT_TRUE(m.SoundOn());
    EXPECT_TRUE(m.MusicOn());
    EXPECT_FLOAT_EQ(m.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(m.VolumeMusic(), 1.0f);
    ASSERT_NE(m.MusicSource(), nullptr);
    EXPECT_TRUE(MusicVoice(m).loop);
    EXPECT_EQ(MusicVoice(m).clip, "music");
    // One frame into the fade, so the music must still be well below its final 0.1.
    EXPECT_LT(MusicVoice(m).volume, 0.05f);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(MusicVoice(m).volume, 0.1f);
}

TEST_F(SoundTest, SoundOffDropsClipsAndTheirCallbacks) {
    SoundMaster& m = MakeMaster();
    bool playingDone = false;
    // With a delay of 0 the clip reaches the device within the call; the next line checks that
    // without a frame.
    m.SoundPlayClick(0.0f, [&] { playingDone = true; });
    EXPECT_EQ(Played("click"), 1);

    m.SetSound(false);
    EXPECT_EQ(rt.Prefs().GetInt("qv_soundon", 1), 0);
    EXPECT_EQ(audio.PlayingCount(), 1) << "the music plays on";
    bool done = false;
    // With the sound off both requests are refused outright: nothing is played, no source is made,
    // and their callbacks are dropped and not run. The click that was already playing is
    // different, as its callback does come.
    m.SoundPlayOpenWindow(0.0f, [&] { done = true; });
    m.PlayClip(0.5f, Clip("late"), [&] { done = true; });
    Seconds(1.0f);
    EXPECT_EQ(Played("open"), 0);
    EXPECT_EQ(Played("late"), 0);
    EXPECT_FALSE(done);
    EXPECT_EQ(m.TempSourceCount(), 0u);
    EXPECT_TRUE(playingDone) << "a clip cut short by sound off still finishes";
}

TEST_F(SoundTest, TheEleventhClipIsDroppedWhileTenAreAlive) {
    SoundMaster& m = MakeMaster();
    int done = 0;
    bool eleventhDone = false;
    // None of these voices ends by itself, so all ten sources stay alive while the eleventh is
    // asked for.
    for (int i = 0; i < 10; ++i) m.PlayClip(0.0f, Clip("pop"), [&] { ++done; });
    m.PlayClip(0.0f, Clip("eleventh"), [&] { eleventhDone = true; });
    EXPECT_EQ(m.TempSourceCount(), 10u);
    Frames(3);
    EXPECT_EQ(Played("pop"), 10);
    EXPECT_EQ(Played("eleventh"), 0);

    audio.FinishAll();
    // The ten report their end and their sources go. The eleventh is still not heard of, which
    // shows that it was refused and not queued.
    Frames(2);
    EXPECT_EQ(done, 10);
    EXPECT_FALSE(eleventhDone);
    EXPECT_EQ(m.TempSourceCount(), 0u);
    m.PlayClip(0.0f, Clip("again"));
    EXPECT_EQ(Played("again"), 1) << "room again once the clips have ended";
}

TEST_F(SoundTest, AClipWaitsForItsDelayAndReportsWhenItEnds) {
    SoundMaster& m = MakeMaster();
    bool done = false;
    m.PlayClip(0.5f, Clip("later"), [&] { done = true; });
    Seconds(0.4f);
    EXPECT_EQ(Played("later"), 0);
    Seconds(0.2f);
    EXPECT_EQ(Played("later"), 1);
    // The callback belongs to the end of the clip; starting it does not count.
    EXPECT_FALSE(done);
    audio.FinishAll();
    Frames(1);
    EXPECT_TRUE(done);

    bool emptyDone = false;
    m.PlayClip(0.2f, nullptr, [&] { emptyDone = true; });
    Seconds(0.3f);
    EXPECT_TRUE(emptyDone) << "without a clip the source lives until its delay has passed";
}

TEST_F(SoundTest, MusicOffFadesToSilenceThenStopsAndOnFadesInFromZero) {
    SoundMaster& m = MakeMaster();
    // Lets the opening fade finish, so that the fade-out starts from the full 0.1.
    Seconds(1.2f);
    const VoiceId first = m.MusicSource()->Voice();

    m.SetMusic(false);
    EXPECT_EQ(rt.Prefs().GetInt("qv_musicon", 1), 0);
    Seconds(0.5f);
    EXPECT_TRUE(audio.IsPlaying(first));
    // Half of the fade takes 0.1 down to 0.05. The tolerance covers where the last frame falls.
    EXPECT_NEAR(audio.voices[first].volume, 0.05f, 0.01f);
    Seconds(0.6f);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_FLOAT_EQ(m.MusicSource()->Volume(), 0.0f);

    m.SetMusic(true);
    const VoiceId second = m.MusicSource()->Voice();
    // The stopped voice is not resumed: the track starts as a new voice, at loudness 0.
    EXPECT_NE(second, first);
    EXPECT_EQ(audio.voices[second].clip, "music");
    EXPECT_FLOAT_EQ(audio.voices[second].volume, 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(audio.voices[second].volume, 0.05f, 0.01f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(audio.voices[second].volume, 0.1f);
}

TEST_F(SoundTest, MusicOnHalfwayThroughTheFadeOutStartsAgainFromZero) {
    SoundMaster& m = MakeMaster();
    Seconds(1.2f);
    m.SetMusic(false);
    Seconds(0.5f);
    // The loudness stands near 0.05 here, yet the new start begins at 0 and not from there.
    m.SetMusic(true);
    EXPECT_TRUE(m.MusicSource()->IsPlaying());
    EXPECT_FLOAT_EQ(m.MusicSource()->Volume(), 0.0f);
    // Longer than the rest of the old fade-out. Had that one not been cancelled, it would pull the
    // music down and stop it.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(m.MusicSource()->Volume(), 0.1f);
}

TEST_F(SoundTest, AnotherTrackReplacesThePlayingOneAndForceStopIsAtOnce) {
    SoundMaster& m = MakeMaster();
    Seconds(1.2f);
    m.SetMusicAndPlay(Clip("map music"));
    EXPECT_EQ(MusicVoice(m).clip, "map music");
    // An empty track is ignored, so the current one is kept.
    m.SetMusicAndPlay(nullptr);
    EXPECT_EQ(m.CurrentMusic()->name, "map music");
    m.ForceStopMusic();
    // No frame has passed, so the stop cannot have gone through a fade.
    EXPECT_FALSE(m.MusicSource()->IsPlaying());
    m.PlayCurrentMusic();
    EXPECT_TRUE(m.MusicSource()->IsPlaying());
}

TEST_F(SoundTest, VolumeIsClampedAndOnOffNoticesComeOnlyWhenZeroIsCrossed) {
    struct Case {
        float from;
        float to;
        float stored;
        std::vector<bool> onOff;
    };
    // Going from 0.5 to 0.3 stays above zero and gives no on/off notice; 0.5 to 0 gives one false
    // and 0 to 0.2 one true. Clamping comes first, so 0.5 to -1 is stored as 0 and counts as
    // switching off.
    const Case cases[] = {
        {0.5f, 1.5f, 1.0f, {}},     {0.5f, 0.0f, 0.0f, {false}},  {0.5f, 0.3f, 0.3f, {}},
        {0.0f, 0.2f, 0.2f, {true}}, {0.5f, -1.0f, 0.0f, {false}},
    };
    SoundMaster& m = MakeMaster();
    for (const Case& c : cases) {
        // Set before the listeners are added, so that moving to the starting volume is not
        // recorded.
        m.SetVolume(c.from);
        std::vector<bool> onOff, musicOnOff;
        std::vector<float> changes;
        EventToken a = m.VolumeOnEvent.Add([&](bool on) { onOff.push_back(on); });
        EventToken b = m.VolumeMusicOnEvent.Add([&](bool on) { musicOnOff.push_back(on); });
        EventToken d = m.ChangeVolumeEvent.Add([&](float v) { changes.push_back(v); });
        m.SetVolume(c.to);
        EXPECT_FLOAT_EQ(m.Volume(), c.stored) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(rt.Prefs().GetFloat("qv_volume", -1.0f), c.stored);
        EXPECT_EQ(onOff, c.onOff) << c.from << " -> " << c.to;
        EXPECT_EQ(musicOnOff, c.onOff) << "the music follows the volume";
        // One announcement, carrying the clamped value and not the one passed in.
        EXPECT_EQ(changes, std::vector<float>{c.stored});
        EXPECT_FLOAT_EQ(m.VolumeMusic(), c.stored);
        // At full volume this is 0.1, at 0.3 it is 0.03. The opening fade is not over yet, so the
        // setter must put the loudness in place itself.
        EXPECT_FLOAT_EQ(m.MusicSource()->Volume(), c.stored * 0.1f);
        // The handlers write to vectors that end with this pass of the loop. Left attached, they
        // would be called by the next pass's first volume change and write to destroyed objects.
        m.VolumeOnEvent.Remove(a);
        m.VolumeMusicOnEvent.Remove(b);
        m.ChangeVolumeEvent.Remove(d);
    }
    m.SetVolume(0.6f);
    // Without the manager's own music volume switched on this has no effect, neither on the value
    // nor in the store.
    m.SetVolumeMusic(0.2f);
    EXPECT_FLOAT_EQ(m.VolumeMusic(), 0.6f) << "no music volume of its own";
    EXPECT_FALSE(rt.Prefs().HasKey("qv_volume_music"));
}

TEST_F(SoundTest, OwnMusicVolumeIsStoredApartAndSetsTheMusicLoudness) {
    SoundMaster& m = MakeMaster(false);
    // Set before the first frame, so the manager already starts in this mode.
    m.useMusicVolumeControl = true;
    Frames(1);
    Seconds(1.2f);
    m.SetVolumeMusic(0.5f);
    EXPECT_FLOAT_EQ(rt.Prefs().GetFloat("qv_volume_music"), 0.5f);
    EXPECT_FLOAT_EQ(m.Volume(), 1.0f);
    // The music's own 0.5 times the tenth gives 0.05, although the general volume is still 1.
    EXPECT_FLOAT_EQ(m.MusicSource()->Volume(), 0.05f);
}

TEST_F(SoundTest, SettingsAreReadBackFromTheStoreAndAnnounced) {
    {
        SoundMaster& m = MakeMaster();
        m.SetSound(false);
        m.SetMusic(false);
        m.SetVolume(0.4f);
        // The first manager must be gone before the next is made, because a second one beside it
        // would remove itself. The inner scope ends the name of the destroyed one.
        rt.DestroyImmediate(&m.gameObject());
        Frames(1);
    }
    EXPECT_EQ(SoundMaster::Instance(), nullptr);
    // Not started yet, so the listeners are in place when the settings are loaded and announced.
    SoundMaster& m = MakeMaster(false);
    std::vector<float> volumes;
    std::vector<bool> soundOn;
    m.ChangeVolumeEvent.Add([&](float v) { volumes.push_back(v); });
    m.ChangeSoundOnEvent.Add([&](bool on) { soundOn.push_back(on); });
    Frames(1);
    EXPECT_FALSE(m.SoundOn());
    EXPECT_FALSE(m.MusicOn());
    EXPECT_FLOAT_EQ(m.Volume(), 0.4f);
    // The stored value is announced once, with no notice of the default before it.
    EXPECT_EQ(volumes, std::vector<float>{0.4f});
    EXPECT_EQ(soundOn, std::vector<bool>{false});
    EXPECT_FALSE(m.MusicSource()->IsPlaying());
}

TEST_F(SoundTest, DamagedStoredVolumeIsReadAsAShareOfFullLoudness) {
    rt.Prefs().SetFloat("qv_volume", 7.0f);
    SoundMaster& m = MakeMaster();
    EXPECT_FLOAT_EQ(m.Volume(), 1.0f);
}

TEST_F(SoundTest, WithoutSavingTheStoreIsLeftAlone) {
    // A stored off which must be ignored: with saving disabled the manager does not read the store
    // either, so the sound is on.
    rt.Prefs().SetInt("qv_soundon", 0);
    SoundMaster& m = MakeMaster(false);
    m.saveSettings = false;
    Frames(1);
    EXPECT_TRUE(m.SoundOn());
    m.SetVolume(0.2f);
    EXPECT_FALSE(rt.Prefs().HasKey("qv_volume"));
}

TEST_F(SoundTest, ASecondManagerDestroysItself) {
    SoundMaster& first = MakeMaster();
    // Held as a Ref because this manager destroys itself while the frames run. The music count of
    // one shows that it did not start its own track.
    Ref<SoundMaster> second = &MakeMaster(false);
    Frames(2);
    EXPECT_EQ(SoundMaster::Instance(), &first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Played("music"), 1);
}

TEST_F(SoundTest, PanelRelaysOnOffAsHeardAndLeavesNoHandlersBehind) {
    // Sound is on by default but the volume is 0, which the panel must report as off.
    rt.Prefs().SetFloat("qv_volume", 0.0f);
    auto* gui = rt.CreateObject("panel").AddComponent<SoundGUIController>();
    std::vector<bool> loadSound, soundOnOff;
    gui->LoadSoundOnEvent.Add([&](bool on) { loadSound.push_back(on); });
    gui->SoundOnOffEvent.Add([&](bool on) { soundOnOff.push_back(on); });
    Frames(2);
    EXPECT_TRUE(loadSound.empty()) << "waits for the manager";
    SoundMaster& m = MakeMaster();
    Frames(1);
    EXPECT_EQ(loadSound, std::vector<bool>{false}) << "sound on at volume 0 is heard as off";
    m.SetVolume(0.5f);
    m.SetSound(false);
    gui->ToggleSound();
    // In order: the volume rising from 0 makes the sound audible, switching the sound off silences
    // it, and the toggle brings it back.
    EXPECT_EQ(soundOnOff, (std::vector<bool>{true, false, true}));

    const std::size_t before = m.ChangeSoundOnEvent.Count();
    rt.DestroyImmediate(&gui->gameObject());
    // One handler fewer than before, so the panel took its own off; one left there would be called
    // on a destroyed panel.
    EXPECT_EQ(m.ChangeSoundOnEvent.Count(), before - 1);
}

TEST_F(SoundTest, StartMusicMadeBeforeTheManagerStillWins) {
    // Exists before the manager, so its start has to wait. The manager brings its own track, and
    // two frames after it started the scene's track must have replaced that one.
    auto* start = rt.CreateObject("scene music").AddComponent<StartMusic>();
    start->startClip = Clip("level music");
    Frames(1);
    SoundMaster& m = MakeMaster();
    Frames(2);
    EXPECT_EQ(m.CurrentMusic()->name, "level music");
    EXPECT_EQ(MusicVoice(m).clip, "level music");
}

}  // namespace
}  // namespace qv::hudtest
