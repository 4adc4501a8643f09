#include "presentation/sound/sound_master_setup.h"

#include "art/sounds.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "presentation/sound/sound_master.h"

namespace qv {

SoundMaster& CreateSoundMaster(Runtime& rt, SoundLibrary& sounds) {
    if (SoundMaster* existing = SoundMaster::Instance()) return *existing;
    GameObject& g = rt.CreateObject("SoundMaster");
    auto* m = g.AddComponent<SoundMaster>();
    m->music = sounds.FindSound("music");
    // The loop is made louder than the effects and played at this share of the volume: about as
    // loud as an effect (within a few dB) at the default volumes, never drowning one.
    m->musicVolumeMult = kMusicShareOfVolume;
    // The music has a volume of its own, set in the settings window beside the effects'.
    m->useMusicVolumeControl = true;
    m->buttonClick = sounds.FindSound("click");
    m->openWindow = sounds.FindSound("window_open");
    m->closeWindow = sounds.FindSound("window_close");
    rt.KeepAlive(&g);
    return *m;
}

}  // namespace qv
