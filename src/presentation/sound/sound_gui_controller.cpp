/*
 * Stands between SoundMaster and a settings panel. Start waits for the manager to be ready, then
 * Connect subscribes to its events and raises the Load events once with the current state; later
 * changes go out through the panel's other events. Commands travel the other way, looking the
 * manager up on each call and doing nothing when there is none.
 */
#include "presentation/sound/sound_gui_controller.h"

#include "platform/runtime.h"
#include "presentation/sound/sound_master.h"

namespace qv {

void SoundGUIController::Start() {
    GetRuntime().Services().WhenReady<SoundMaster>(*this, [this](SoundMaster& m) { Connect(m); });
}

// A switch shows on only when its setting is on and its volume is above 0: sound on at volume 0
// loads as off.
void SoundGUIController::Connect(SoundMaster& m) {
    Subscribe(m);
    LoadVolumeEvent.Invoke(m.Volume());
    LoadMusicVolumeEvent.Invoke(m.VolumeMusic());
    LoadSoundOnEvent.Invoke(m.SoundOn() && m.Volume() > 0.0f);
    LoadMusicOnEvent.Invoke(m.MusicOn() && m.VolumeMusic() > 0.0f);
}

// Each on/off event brings one half of that condition as its argument, and the other half is read
// from the manager.
void SoundGUIController::Subscribe(SoundMaster& m) {
    master_ = &m;
    Ref<SoundMaster> ref = &m;
    volumeToken_ = m.ChangeVolumeEvent.Add([this](float v) { ChangeVolumeEvent.Invoke(v); });
    musicVolumeToken_ = m.ChangeVolumeMusicEvent.Add([this](float v) { ChangeMusicVolumeEvent.Invoke(v); });
    volumeOnToken_ =
        m.VolumeOnEvent.Add([this, ref](bool on) { SoundOnOffEvent.Invoke(on && ref && ref->SoundOn()); });
    musicVolumeOnToken_ = m.VolumeMusicOnEvent.Add(
        [this, ref](bool on) { MusicOnOffEvent.Invoke(on && ref && ref->MusicOn()); });
    soundOnToken_ = m.ChangeSoundOnEvent.Add(
        [this, ref](bool on) { SoundOnOffEvent.Invoke(on && ref && ref->Volume() > 0.0f); });
    musicOnToken_ = m.ChangeMusicOnEvent.Add(
        [this, ref](bool on) { MusicOnOffEvent.Invoke(on && ref && ref->VolumeMusic() > 0.0f); });
}

// The manager's handlers hold a bare this, so they must come off before the component is gone. A
// manager destroyed earlier leaves nothing to remove.
void SoundGUIController::Unsubscribe() {
    SoundMaster* m = master_.Get();
    if (!m) return;
    m->ChangeVolumeEvent.Remove(volumeToken_);
    m->ChangeVolumeMusicEvent.Remove(musicVolumeToken_);
    m->VolumeOnEvent.Remove(volumeOnToken_);
    m->VolumeMusicOnEvent.Remove(musicVolumeOnToken_);
    m->ChangeSoundOnEvent.Remove(soundOnToken_);
    m->ChangeMusicOnEvent.Remove(musicOnToken_);
    master_.Reset();
}

void SoundGUIController::OnDestroy() {
    Unsubscribe();
}

void SoundGUIController::ToggleSound() {
    if (SoundMaster* m = SoundMaster::Instance()) m->SetSound(!m->SoundOn());
}

void SoundGUIController::ToggleMusik() {
    if (SoundMaster* m = SoundMaster::Instance()) m->SetMusic(!m->MusicOn());
}

void SoundGUIController::SetSound(bool on) {
    if (SoundMaster* m = SoundMaster::Instance()) m->SetSound(on);
}

void SoundGUIController::SetMusic(bool on) {
    if (SoundMaster* m = SoundMaster::Instance()) m->SetMusic(on);
}

void SoundGUIController::SetVolume(float volume) {
    if (SoundMaster* m = SoundMaster::Instance()) m->SetVolume(volume);
}

void SoundGUIController::SetMusicVolume(float volume) {
    if (SoundMaster* m = SoundMaster::Instance()) m->SetVolumeMusic(volume);
}

}  // namespace qv
