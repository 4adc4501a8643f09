// The small sound pieces of the interface: on/off button, volume panel, click sound, scene clips.

#include <gtest/gtest.h>

#include "art/sounds.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/p_slider.h"
#include "presentation/sound/gui_music_sound_button_behavior.h"
#include "presentation/sound/sound_components.h"
#include "presentation/sound/sound_master.h"
#include "presentation/sound/sound_master_setup.h"
#include "presentation/sound/volume_controller.h"
#include "recording_audio.h"
#include "tests/support/frame.h"

namespace qv::hudtest {
namespace {

using test::kFrame;

// Exercises the small sound components against a real sound manager whose output goes to the
// recording device. The fixture creates the manager and runs one frame, so in its tests the music
// is already the first clip played. The components act through the manager, and the tests read the
// result from the manager's state, from the widgets or from the list of clips played. The one case
// that needs the manager to arrive late does without the fixture.
class SoundComponents : public ::testing::Test {
protected:
    void SetUp() override {
        master = &CreateSoundMaster(rt, library);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }

    // Members are destroyed in reverse order, so the runtime with its sound sources goes first and
    // the device last.
    RecordingAudio audio;
    SoundLibrary library;
    Runtime rt;
    SoundMaster* master = nullptr;
};

TEST_F(SoundComponents, TheManagerIsMadeOnceWithTheGamesClips) {
    // A second call returns the manager that already exists; the single clip played, checked
    // below, shows that it did not start the music again.
    EXPECT_EQ(&CreateSoundMaster(rt, library), master);
    EXPECT_EQ(master->buttonClick->name, library.FindSound("click")->name);
    EXPECT_TRUE(rt.IsKeptAlive(&master->gameObject()));
    EXPECT_EQ(audio.played.size(), 1u) << "the music";
}

TEST_F(SoundComponents, OnOffButtonFlipsTheSettingAndShowsIt) {
    GameObject& g = rt.CreateObject("musicButton");
    auto* button = g.AddComponent<Button>();
    bool oldListener = false;
    // Added before the component has started, which then takes over the button, so this handler
    // must not run.
    button->onClick.Add([&] { oldListener = true; });
    auto* b = g.AddComponent<GUIMusicSoundButtonBehavior>();
    b->soundOrMusic = SoundMusic::Music;
    b->textOnOff = rt.CreateObject("caption", &g).AddComponent<UIText>();
    Frames(1);
    EXPECT_EQ(b->textOnOff->text, "On");
    button->onClick.Invoke();
    EXPECT_FALSE(oldListener) << "the button's listeners are replaced";
    // Of the two settings just the one the button stands for may flip.
    EXPECT_FALSE(master->MusicOn());
    EXPECT_TRUE(master->SoundOn());
    EXPECT_EQ(b->textOnOff->text, "Off");
}

// Has no fixture because there the manager would exist before the button.
TEST(SoundButton, MadeBeforeTheManagerShowsTheStoredState) {
    RecordingAudio audio;
    Runtime rt;
    rt.Prefs().SetInt("qv_soundon", 0);
    GameObject& g = rt.CreateObject("soundButton");
    g.AddComponent<Button>();
    auto* b = g.AddComponent<GUIMusicSoundButtonBehavior>();
    // The kind is left at its default, which follows the sound setting: that is the one stored as
    // 0.
    b->textOnOff = rt.CreateObject("caption", &g).AddComponent<UIText>();
    rt.Step(kFrame);
    rt.CreateObject("SoundMaster").AddComponent<SoundMaster>();
    // Two frames, so that the manager can start and the button can find it and refresh its
    // caption.
    rt.Step(kFrame);
    rt.Step(kFrame);
    EXPECT_EQ(b->textOnOff->text, "Off");
}

TEST_F(SoundComponents, VolumePanelStepsByATenthAndFollowsChanges) {
    GameObject& g = rt.CreateObject("volume");
    auto* v = g.AddComponent<VolumeController>();
    v->volumeSlider = rt.CreateObject("bar", &g).AddComponent<SimpleSlider>();
    v->soundSlider = rt.CreateObject("sound", &g).AddComponent<Slider>();
    master->SetVolume(0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(v->volumeSlider->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(v->soundSlider->Value(), 0.5f);
    // One press adds a tenth, 0.5 to 0.6. The comparison has a tolerance because 0.1 has no exact
    // binary form.
    v->VolumePlusButton_Click();
    EXPECT_NEAR(master->Volume(), 0.6f, 1e-6f);
    EXPECT_NEAR(v->volumeSlider->FillAmount(), 0.6f, 1e-6f);
    // Eight steps down from 0.6 would lead to -0.2; the volume stops at 0.
    for (int i = 0; i < 8; ++i) v->VolumeMinusButton_Click();
    EXPECT_FLOAT_EQ(master->Volume(), 0.0f);
    // With the panel gone, the volume change after it must not reach its sliders, so the panel has
    // to take its handlers off the manager.
    rt.DestroyImmediate(&g);
    master->SetVolume(1.0f);
}

TEST_F(SoundComponents, ClickSoundPlaysTheButtonsOwnClipOrTheManagers) {
    GameObject& g = rt.CreateObject("button");
    auto* button = g.AddComponent<Button>();
    g.AddComponent<ButtonClickSound>();
    Frames(1);
    button->onClick.Invoke();
    EXPECT_EQ(audio.played.back(), master->buttonClick->name);
    // Assigned after the component started, and still used: the clip is chosen at the moment of
    // the click. Before that, with none set, the manager's clip was played.
    g.GetComponent<ButtonClickSound>()->clickSound = Clip("own");
    button->onClick.Invoke();
    EXPECT_EQ(audio.played.back(), "own");
}

TEST_F(SoundComponents, SceneClipsPlayAfterTheirDelay) {
    auto* start = rt.CreateObject("start").AddComponent<StartSound>();
    start->startClip = Clip("fanfare");
    start->delay = 0.2f;
    auto* play = rt.CreateObject("play").AddComponent<PlaySound>();
    play->clip = Clip("ping");
    // Three frames stay short of the 0.2 s delay, and the six further ones go past it.
    Frames(3);
    EXPECT_TRUE(audio.played.back() != "fanfare");
    Frames(6);
    EXPECT_EQ(audio.played.back(), "fanfare");
    play->PlayClip();
    EXPECT_EQ(audio.played.back(), "ping");
}

}  // namespace
}  // namespace qv::hudtest
