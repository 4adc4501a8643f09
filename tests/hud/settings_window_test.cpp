// The settings window drives the sound manager and stores the symbols switch.

#include "presentation/sound/settings_window.h"

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "presentation/sound/sound_master.h"
#include "recording_audio.h"
#include "tests/support/frame.h"

namespace qv::hudtest {
namespace {

using test::kFrame;

// Opens the settings window from its template and checks it in both directions: stored values
// appear in the controls, operating a control changes the store, and a change made in the sound
// manager comes back to its switch. Control finds a child by name and returns null when the child
// or its component is missing, so the pointers it yields are asserted before use.
template <class T>
T* Control(GameObject& window, const std::string& name) {
    GameObject* g = window.FindChild(name);
    return g ? g->GetComponent<T>() : nullptr;
}

TEST(SettingsWindow, ControlsShowAndChangeTheStoredSettings) {
    // Declared before the runtime and therefore destroyed after it, so sound objects going down
    // with the runtime still find the device.
    RecordingAudio audio;
    Runtime rt;
    // The values go into the store before the manager exists, because it reads them when it
    // starts.
    rt.Prefs().SetFloat("qv_volume", 0.6f);
    rt.Prefs().SetInt("qv_musicon", 0);
    rt.CreateObject("SoundMaster").AddComponent<SoundMaster>();
    bool symbolsHeard = false;
    SettingsWindowSettings settings;
    settings.onSymbolsChanged = [&](bool on) { symbolsHeard = on; };
    Template tmpl = MakeSettingsWindow(rt, settings);
    Ref<GameObject> window = tmpl.Instantiate(nullptr);
    ASSERT_TRUE(window);
    // Gives the manager and the window time to start before the controls are read.
    for (int i = 0; i < 3; ++i) rt.Step(kFrame);

    Toggle* sound = Control<Toggle>(*window, "soundToggle");
    Toggle* music = Control<Toggle>(*window, "musicToggle");
    Slider* volume = Control<Slider>(*window, "volumeSlider");
    Toggle* symbols = Control<Toggle>(*window, "symbolsToggle");
    ASSERT_TRUE(sound && music && volume && symbols);
    EXPECT_EQ(window->FindChild("musicVolumeSlider"), nullptr) << "the music follows the volume";
    EXPECT_TRUE(sound->IsOn());
    EXPECT_FALSE(music->IsOn());
    EXPECT_FLOAT_EQ(volume->Value(), 0.6f);
    EXPECT_FALSE(symbols->IsOn());

    sound->SetIsOn(false, true);
    volume->SetValue(0.25f, true);
    symbols->SetIsOn(true, true);
    EXPECT_EQ(rt.Prefs().GetInt("qv_soundon", 1), 0);
    EXPECT_FLOAT_EQ(rt.Prefs().GetFloat("qv_volume"), 0.25f);
    // The symbols switch has two effects, the stored setting and the callback, and both are
    // checked.
    EXPECT_TRUE(SymbolsOn());
    EXPECT_TRUE(symbolsHeard);

    SoundMaster::Instance()->SetMusic(true);
    EXPECT_TRUE(music->IsOn()) << "a change made elsewhere reaches the switch";

    Control<Button>(*window, "closeButton")->onClick.Invoke();
    rt.Step(kFrame);
    // The Ref turns empty once the window is destroyed, so it may still be tested after closing.
    EXPECT_FALSE(window);
}

}  // namespace
}  // namespace qv::hudtest
