/*
 * Builds the settings window in code: a root image that covers the play field, a panel, rows
 * placed by index and a handler on each control. The sound controls talk to a SoundGUIController
 * on the root, which forwards to SoundMaster and passes its changes back to the same controls. The
 * symbols and advertisement switches read their stored state once while building and write it on
 * each change. Handlers run long after the building functions have returned, so they hold Ref
 * handles to window objects and copies of the caller's callbacks.
 */
#include "presentation/sound/settings_window.h"

#include <memory>
#include <utility>

#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/input/keys_window.h"
#include "presentation/services/interstitial_choice.h"
#include "presentation/sound/sound_components.h"
#include "presentation/sound/sound_gui_controller.h"
#include "presentation/sound/sound_master.h"
#include "presentation/sound/volume_controller.h"
#include "presentation/ui/keyboard_shortcut.h"

namespace qv {

namespace {

constexpr float kRowHeight = 64.0f;
// Both offsets are measured from the middle of the panel: labels to the left, controls to the
// right.
constexpr float kLabelX = -75.0f;
constexpr float kControlX = 100.0f;
// Dark ink on the light panel.
const Color kInk = Color::Hex(0x28325E);

// Returns the new text so that callers can override these defaults, as the captions do with bold,
// white and shadow.
UIText& AddText(Runtime& rt, GameObject& parent, const std::string& name, const std::string& text, Vector2 at,
                Vector2 size, float fontSize) {
    RectTransform& r = CreateUIElement(rt, name, parent, size, at);
    UIText* t = r.gameObject().AddComponent<UIText>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = kInk;
    return *t;
}

Toggle& AddToggle(Runtime& rt, GameObject& parent, const std::string& name, Vector2 at) {
    RectTransform& r = CreateUIElement(rt, name, parent, {56, 56}, at);
    r.gameObject().AddComponent<UIImage>()->sprite = LookupSprite("toggle_box");
    Toggle* t = r.gameObject().AddComponent<Toggle>();
    RectTransform& check = CreateUIElement(rt, "check", r.gameObject(), {44, 44});
    UIImage* mark = check.gameObject().AddComponent<UIImage>();
    mark->sprite = LookupSprite("toggle_check");
    // The check lies over the box, so it ignores raycasts and leaves the press to the box, which
    // carries the Toggle.
    mark->raycastTarget = false;
    t->graphic = mark;
    return *t;
}

// The Slider gets the fill and the handle through fillRect and handleRect. Each sits in a
// stretched area of its own, so both are laid out against the full track.
Slider& AddSlider(Runtime& rt, GameObject& parent, const std::string& name, Vector2 at) {
    RectTransform& r = CreateUIElement(rt, name, parent, {160, 28}, at);
    Slider* s = r.gameObject().AddComponent<Slider>();
    UIImage* track = r.gameObject().AddComponent<UIImage>();
    track->sprite = LookupSprite("slider_track");
    RectTransform& fillArea = CreateUIElement(rt, "fillArea", r.gameObject());
    fillArea.Stretch();
    RectTransform& fill = CreateUIElement(rt, "fill", fillArea.gameObject());
    fill.sizeDelta = {};
    UIImage* fillImage = fill.gameObject().AddComponent<UIImage>();
    fillImage->sprite = LookupSprite("slider_fill");
    fillImage->raycastTarget = false;
    s->fillRect = &fill;
    RectTransform& handleArea = CreateUIElement(rt, "handleArea", r.gameObject());
    handleArea.Stretch();
    RectTransform& handle = CreateUIElement(rt, "handle", handleArea.gameObject(), {36, 0});
    handle.gameObject().AddComponent<UIImage>()->sprite = LookupSprite("slider_knob");
    s->handleRect = &handle;
    return *s;
}

// Position of row i, counted down from 214 in steps of kRowHeight: row 0 is at 214, row 3 at 22
// and row 8 at -298. Callers pass fixed indices, so a row that is left out leaves a gap instead of
// moving the later ones up.
Vector2 Row(int i) {
    return {0.0f, 214.0f - kRowHeight * static_cast<float>(i)};
}

void AddLabel(Runtime& rt, GameObject& panel, int row, const std::string& text) {
    UIText& t = AddText(rt, panel, text, text, Row(row) + Vector2{kLabelX, 0}, {200, kRowHeight}, 26.0f);
    t.alignment = TextAnchor::MiddleLeft;
}

// Every control sets the manager; every change of the manager (from anywhere) moves the controls
// back to the truth, silently, so the two never disagree.
void WireSound(Runtime& rt, GameObject& panel, SoundGUIController& gui) {
    // The handlers below keep Ref handles and test them before use, so one that outlives its
    // target does nothing.
    Ref<Toggle> sound = &AddToggle(rt, panel, "soundToggle", Row(0) + Vector2{kControlX, 0});
    Ref<Toggle> music = &AddToggle(rt, panel, "musicToggle", Row(1) + Vector2{kControlX, 0});
    Ref<Slider> volume = &AddSlider(rt, panel, "volumeSlider", Row(2) + Vector2{kControlX, 0});
    AddLabel(rt, panel, 0, "Sound");
    AddLabel(rt, panel, 1, "Music");
    AddLabel(rt, panel, 2, "Volume");
    Ref<SoundGUIController> g = &gui;
    sound->onValueChanged.Add([g](bool on) {
        if (g) g->SetSound(on);
    });
    music->onValueChanged.Add([g](bool on) {
        if (g) g->SetMusic(on);
    });
    // A moved slider goes through g to SoundMaster::SetVolume, whose ChangeVolumeEvent comes back
    // through gui and sets the slider again. SetVolume raises that event only when the clamped
    // value differs from the old one, which ends the round trip.
    volume->onValueChanged.Add([g](float v) {
        if (g) g->SetVolume(v);
    });
    auto setToggle = [](Ref<Toggle> t) {
        return [t](bool on) {
            if (t) t->SetIsOn(on);
        };
    };
    auto setSlider = [](Ref<Slider> s) {
        return [s](float v) {
            if (s) s->SetValue(v);
        };
    };
    // The Load events carry the state found when the controller connects, the others carry later
    // changes. Connect raises the Load events once, so these handlers have to be added before the
    // controller's Start gets that far.
    gui.LoadSoundOnEvent.Add(setToggle(sound));
    gui.SoundOnOffEvent.Add(setToggle(sound));
    gui.LoadMusicOnEvent.Add(setToggle(music));
    gui.MusicOnOffEvent.Add(setToggle(music));
    gui.LoadVolumeEvent.Add(setSlider(volume));
    gui.ChangeVolumeEvent.Add(setSlider(volume));

    // The music has a slider of its own only when the manager keeps a separate music volume.
    SoundMaster* m = SoundMaster::Instance();
    // When the manager has no separate music volume, row 3 stays empty. With no manager to ask,
    // the slider is built.
    if (m && !m->useMusicVolumeControl) return;
    Ref<Slider> musicVolume = &AddSlider(rt, panel, "musicVolumeSlider", Row(3) + Vector2{kControlX, 0});
    AddLabel(rt, panel, 3, "Music volume");
    musicVolume->onValueChanged.Add([g](float v) {
        if (g) g->SetMusicVolume(v);
    });
    gui.LoadMusicVolumeEvent.Add(setSlider(musicVolume));
    gui.ChangeMusicVolumeEvent.Add(setSlider(musicVolume));
    // The volume panel behind both sliders: they start at the manager's volumes.
    auto* volumes = panel.AddComponent<VolumeController>();
    volumes->soundSlider = volume;
    volumes->musicSlider = musicVolume;
}

void WireSymbols(Runtime& rt, GameObject& panel, const SettingsWindowSettings& settings) {
    Toggle& symbols = AddToggle(rt, panel, "symbolsToggle", Row(4) + Vector2{kControlX, 0});
    AddLabel(rt, panel, 4, "Symbols");
    // Set from the store before the handler is added, so showing the stored state cannot be taken
    // for a choice by the player.
    symbols.SetIsOn(SymbolsOn(settings.symbolsKey));
    symbols.onValueChanged.Add([key = settings.symbolsKey, changed = settings.onSymbolsChanged](bool on) {
        // Stored before the callback runs, so the callback can already read the new state through
        // SymbolsOn with the same key.
        SetSymbolsOn(on, key);
        if (changed) changed(on);
    });
}

// Advertisements between levels: off until the player turns them on.
void WireInterstitials(Runtime& rt, GameObject& panel) {
    // In the label below, the shift of 20 is half of its extra width (240 against 200), which
    // keeps its left edge level with the other labels when elements are placed by their centre.
    Toggle& ads = AddToggle(rt, panel, "interstitialsToggle", Row(5) + Vector2{kControlX, 0});
    // A longer label than the others: it reaches up to the switch, in a smaller size.
    UIText& label = AddText(rt, panel, "Ads between levels", "Ads between levels",
                            Row(5) + Vector2{kLabelX + 20.0f, 0}, {240, kRowHeight}, 22.0f);
    label.alignment = TextAnchor::MiddleLeft;
    // As with the symbols, the state is shown before the handler is added, so opening the window
    // stores no choice.
    ads.SetIsOn(InterstitialsChosen());
    ads.onValueChanged.Add([](bool on) { ChooseInterstitials(on); });
}

// A labelled row whose control is a small blue button with a caption.
Button& AddRowButton(Runtime& rt, GameObject& panel, int row, const std::string& label,
                     const std::string& name, const std::string& caption) {
    AddLabel(rt, panel, row, label);
    RectTransform& r = CreateUIElement(rt, name, panel, {140, 56}, Row(row) + Vector2{kControlX, 0});
    r.gameObject().AddComponent<UIImage>()->sprite = LookupSprite("button_blue");
    Button* b = r.gameObject().AddComponent<Button>();
    // ButtonClickSound looks for the Button on its own object, so both go on the same one.
    r.gameObject().AddComponent<ButtonClickSound>();
    UIText& text = AddText(rt, r.gameObject(), "caption", caption, {}, {140, 56}, 26.0f);
    text.bold = true;
    text.color = Color::White();
    text.shadow = true;
    return *b;
}

// The tutorial cards seen so far, to read again: the settings give way to them.
void AddTipsRow(Runtime& rt, GameObject& panel, GameObject& window, const SettingsWindowSettings& settings) {
    // Without a callback the row is left out and row 6 stays empty, since the keys row keeps its
    // index.
    if (!settings.onTips) return;
    Button& b = AddRowButton(rt, panel, 6, "Tips", "tipsButton", "Show");
    Runtime* runtime = &rt;
    Ref<GameObject> windowRef = &window;
    // The order matters: the window is given up first, onClose is told next, and the cards come
    // last, once the owner knows that the settings have closed.
    b.onClick.Add([runtime, windowRef, tips = settings.onTips, onClose = settings.onClose] {
        if (GameObject* w = windowRef.Get()) runtime->Destroy(w);
        if (onClose) onClose();
        tips();
    });
}

// The keys that play the level, changed in a window of their own above this one.
void AddKeysRow(Runtime& rt, GameObject& panel) {
    Button& b = AddRowButton(rt, panel, 7, "Keys", "keysButton", "Change");
    Runtime* runtime = &rt;
    // This window stays open underneath. The handler needs only the runtime, which has to outlive
    // the button.
    b.onClick.Add([runtime] { OpenKeysWindow(*runtime); });
}

void AddCloseButton(Runtime& rt, GameObject& panel, GameObject& window,
                    const SettingsWindowSettings& settings) {
    // Row 8 is at -298 and the further -20 puts the button at -318, above the lower edge of the
    // default panel at -382. The rows do not follow panelSize as the title does, so a lower panel
    // needs these numbers changed too.
    RectTransform& r = CreateUIElement(rt, "closeButton", panel, {200, 70}, Row(8) + Vector2{0, -20});
    r.gameObject().AddComponent<UIImage>()->sprite = LookupSprite("button");
    Button* b = r.gameObject().AddComponent<Button>();
    MarkShortcut(b, Key::Escape);
    r.gameObject().AddComponent<ButtonClickSound>();
    UIText& caption = AddText(rt, r.gameObject(), "caption", "Close", {}, {200, 70}, 30.0f);
    caption.bold = true;
    caption.color = Color::White();
    caption.shadow = true;
    Runtime* runtime = &rt;
    Ref<GameObject> windowRef = &window;
    b->onClick.Add([runtime, windowRef, onClose = settings.onClose] {
        // The closing clip plays on a source under the SoundMaster object, so it does not depend
        // on the window destroyed next. With no manager the window closes without a sound.
        if (SoundMaster* sound = SoundMaster::Instance()) sound->SoundPlayCloseWindow();
        if (GameObject* w = windowRef.Get()) runtime->Destroy(w);
        if (onClose) onClose();
    });
}

// Returns the object whose destruction closes the window: the canvas made here when parent is
// null, otherwise the root element under the caller's parent. The tips and close handlers are
// given the same object.
GameObject& BuildWindow(Runtime& rt, GameObject* parent, const SettingsWindowSettings& settings) {
    // Noted before parent is replaced, because the choice of window further down depends on it.
    const bool ownCanvas = parent == nullptr;
    if (ownCanvas) parent = &CreateCanvas(rt, "SettingsCanvas", settings.sortingOrder).gameObject();
    RectTransform& root = CreateUIElement(rt, "SettingsWindow", *parent);
    root.Stretch();
    // A clear full-screen image: the play field beneath takes no touches while the window is open.
    UIImage* blocker = root.gameObject().AddComponent<UIImage>();
    blocker->color = Color{0.0f, 0.0f, 0.05f, 0.45f};
    // Closing takes the canvas too when the window brought its own.
    GameObject& window = ownCanvas ? *parent : root.gameObject();
    // While it is up, keys and presses reach only its own controls.
    window.AddComponent<ModalLayer>();
    RectTransform& panel = CreateUIElement(rt, "panel", root.gameObject(), settings.panelSize);
    panel.gameObject().AddComponent<UIImage>()->sprite = LookupSprite("panel");
    // The panel's picture shows its frame inside a margin of its own: the title keeps clear of it.
    AddText(rt, panel.gameObject(), "title", settings.title, {0, settings.panelSize.y * 0.5f - 70.0f},
            {settings.panelSize.x - 80.0f, 60}, 36.0f)
        .bold = true;
    // The controller lives on the root, so it goes with the window and takes its handlers off the
    // manager in OnDestroy.
    auto* gui = root.gameObject().AddComponent<SoundGUIController>();
    WireSound(rt, panel.gameObject(), *gui);
    WireSymbols(rt, panel.gameObject(), settings);
    WireInterstitials(rt, panel.gameObject());
    AddTipsRow(rt, panel.gameObject(), window, settings);
    AddKeysRow(rt, panel.gameObject());
    AddCloseButton(rt, panel.gameObject(), window, settings);
    // The same sounds as every other window's.
    if (SoundMaster* sound = SoundMaster::Instance()) sound->SoundPlayOpenWindow();
    return window;
}

}  // namespace

// A missing key counts as off, and a stored value above 0 as on.
bool SymbolsOn(const std::string& key) {
    return PlayerPrefs::GetInt(key, 0) > 0;
}

void SetSymbolsOn(bool on, const std::string& key) {
    PlayerPrefs::SetInt(key, on ? 1 : 0);
}

Template MakeSettingsWindow(Runtime& rt, SettingsWindowSettings settings) {
    Runtime* runtime = &rt;
    // The builder holds one shared settings object, so each window made from this template reads
    // the same settings. The runtime is kept as a plain pointer and has to outlive the template.
    auto shared = std::make_shared<SettingsWindowSettings>(std::move(settings));
    return Template{"SettingsWindow", [runtime, shared](GameObject* parent) -> GameObject& {
                        return BuildWindow(*runtime, parent, *shared);
                    }};
}

}  // namespace qv
