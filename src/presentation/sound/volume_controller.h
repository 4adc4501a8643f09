#pragma once
// The volume panel: a bar that shows the sound volume, two touch sliders for the sound and the
// music volume, and plus and minus buttons that step the volume by a tenth.

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"

namespace qv {

class PSlider;
class Slider;
class SoundMaster;

class VolumeController final : public Component {
public:
    static constexpr float kVolumeStep = 0.1f;

    Ref<PSlider> volumeSlider;
    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;

    void VolumePlusButton_Click();
    void VolumeMinusButton_Click();
    void SetVolume(float volume);
    void SetMusicVolume(float volume);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Connect(SoundMaster& m);

    Ref<SoundMaster> master_;
    EventToken volumeToken_ = 0;
};

}  // namespace qv
