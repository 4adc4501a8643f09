/*
 * Links scene objects to SoundMaster: clicks and requests look the manager up when they happen and
 * do nothing without it, while scene-start music and clips wait until it is ready.
 */
#include "presentation/sound/sound_components.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "presentation/sound/sound_master.h"

namespace qv {

// The flag keeps a second Start from adding the handler twice; without a Button it stays false.
void ButtonClickSound::Start() {
    if (added_) return;
    if (Button* b = gameObject().GetComponent<Button>()) {
        b->onClick.Add([this] { ClickSound(); });
        added_ = true;
    }
}

void ButtonClickSound::ClickSound() {
    SoundMaster* m = SoundMaster::Instance();
    if (!m) return;
    m->PlayClip(0.0f, clickSound ? clickSound : m->buttonClick);
}

void PlaySound::PlayClip() {
    if (SoundMaster* m = SoundMaster::Instance()) m->PlayClip(delay, clip);
}

// A scene's own music would be replaced by the default music if the manager started after it.
void StartMusic::Start() {
    GetRuntime().Services().WhenReady<SoundMaster>(*this,
                                                   [this](SoundMaster& m) { m.SetMusicAndPlay(startClip); });
}

// Waiting also means that the sound switch and volume are loaded before the clip is requested.
void StartSound::Start() {
    GetRuntime().Services().WhenReady<SoundMaster>(*this,
                                                   [this](SoundMaster& m) { m.PlayClip(delay, startClip); });
}

}  // namespace qv
