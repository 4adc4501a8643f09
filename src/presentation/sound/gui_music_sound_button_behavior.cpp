/*
 * Connects one button to either the sound or the music setting. Clicks change the setting in
 * SoundMaster, and Refresh reads it back from there, so no copy is kept here that could disagree.
 */
#include "presentation/sound/gui_music_sound_button_behavior.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace qv {

void GUIMusicSoundButtonBehavior::Start() {
    if (!button) button = gameObject().GetComponent<Button>();
    if (Button* b = button.Get()) {
        // Earlier handlers are dropped first: a second toggle on the same click would undo the
        // first.
        b->onClick.Clear();
        b->onClick.Add([this] { Button_Click(); });
    }
    Refresh();
    // The manager's stored settings are read when it starts, which may be after this button.
    GetRuntime().Services().WhenReady<SoundMaster>(*this, [this](SoundMaster&) { Refresh(); });
}

void GUIMusicSoundButtonBehavior::Button_Click() {
    if (SoundMaster* m = SoundMaster::Instance()) {
        if (soundOrMusic == SoundMusic::Sound)
            m->SetSound(!m->SoundOn());
        else
            m->SetMusic(!m->MusicOn());
    }
    Refresh();
}

void GUIMusicSoundButtonBehavior::Refresh() {
    SoundMaster* m = SoundMaster::Instance();
    // Without a manager there is no state to show, so the pictures and caption stay as they are.
    if (!m) return;
    const bool on = soundOrMusic == SoundMusic::Sound ? m->SoundOn() : m->MusicOn();
    if (UIImage* img = buttonImage.Get()) img->sprite = on ? buttonSpriteOn : buttonSpriteOff;
    if (UIImage* icon = iconOnOff.Get()) icon->sprite = on ? iconSpriteOn : iconSpriteOff;
    if (UIText* t = textOnOff.Get()) t->text = on ? textOn : textOff;
}

}  // namespace qv
