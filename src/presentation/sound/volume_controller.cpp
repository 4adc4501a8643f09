/*
 * Links the volume panel to the sound manager in both directions. Start waits until the manager is
 * ready, then Connect copies its volumes into the widgets and subscribes the bar to later changes;
 * the click and slider handlers write back through SoundMaster::Instance() and do nothing without
 * a manager.
 */
#include "presentation/sound/volume_controller.h"

#include "platform/runtime.h"
#include "platform/ui/slider.h"
#include "presentation/hud/p_slider.h"
#include "presentation/sound/sound_master.h"

namespace qv {

void VolumeController::Start() {
    GetRuntime().Services().WhenReady<SoundMaster>(*this, [this](SoundMaster& m) { Connect(m); });
}

void VolumeController::Connect(SoundMaster& m) {
    if (PSlider* bar = volumeSlider.Get()) bar->SetFillAmount(m.Volume());
    if (Slider* s = soundSlider.Get()) s->SetValue(m.Volume());
    if (Slider* s = musicSlider.Get()) s->SetValue(m.VolumeMusic());
    master_ = &m;
    volumeToken_ = m.ChangeVolumeEvent.Add([this](float v) {
        if (PSlider* bar = volumeSlider.Get()) bar->SetFillAmount(v);
    });
}

void VolumeController::OnDestroy() {
    // The handler added in Connect captures this, so it has to be removed here; master_ stays
    // empty if Connect never ran.
    if (SoundMaster* m = master_.Get()) m->ChangeVolumeEvent.Remove(volumeToken_);
}

void VolumeController::VolumePlusButton_Click() {
    // From 0.5, one press asks for 0.6.
    if (SoundMaster* m = SoundMaster::Instance()) m->SetVolume(m->Volume() + kVolumeStep);
}

void VolumeController::VolumeMinusButton_Click() {
    if (SoundMaster* m = SoundMaster::Instance()) m->SetVolume(m->Volume() - kVolumeStep);
}

void VolumeController::SetVolume(float volume) {
    if (SoundMaster* m = SoundMaster::Instance()) m->SetVolume(volume);
}

void VolumeController::SetMusicVolume(float volume) {
    if (SoundMaster* m = SoundMaster::Instance()) m->SetVolumeMusic(volume);
}

}  // namespace qv
