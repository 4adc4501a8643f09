#pragma once
// The settings panel's link to the sound manager: it relays the manager's changes to its own
// events, which the panel's controls follow, and forwards the controls' actions to the manager.

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"

namespace qv {

class SoundMaster;

class SoundGUIController final : public Component {
public:
    // --- the panel's events ---
    Event<float> LoadVolumeEvent;
    Event<float> LoadMusicVolumeEvent;
    Event<bool> LoadSoundOnEvent;
    Event<bool> LoadMusicOnEvent;
    Event<float> ChangeVolumeEvent;
    Event<float> ChangeMusicVolumeEvent;
    Event<bool> SoundOnOffEvent;
    Event<bool> MusicOnOffEvent;

    // --- actions of the panel's controls ---
    void ToggleSound();
    void ToggleMusik();
    void SetSound(bool on);
    void SetMusic(bool on);
    void SetVolume(float volume);
    void SetMusicVolume(float volume);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Connect(SoundMaster& m);
    void Subscribe(SoundMaster& m);
    void Unsubscribe();

    Ref<SoundMaster> master_;
    EventToken volumeToken_ = 0;
    EventToken musicVolumeToken_ = 0;
    EventToken volumeOnToken_ = 0;
    EventToken musicVolumeOnToken_ = 0;
    EventToken soundOnToken_ = 0;
    EventToken musicOnToken_ = 0;
};

}  // namespace qv
