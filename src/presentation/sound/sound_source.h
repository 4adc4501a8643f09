#pragma once
// One sound source on a scene object: a clip, a volume and a loop flag, played on a voice of the
// program's audio device. The voice stops when the source goes away, so destroying the object
// that carries it silences it.

#include "platform/audio.h"
#include "platform/component.h"

namespace qv {

class SoundSource final : public Component {
public:
    SoundClipPtr clip;
    bool loop = false;

    // Starts the clip from its beginning (stopping what this source played before).
    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    // Clamped to 0..1; reaches a playing voice at once.
    void SetVolume(float volume);
    VoiceId Voice() const { return voice_; }

protected:
    void OnDestroy() override { Stop(); }

private:
    VoiceId voice_ = kNoVoice;
    float volume_ = 1.0f;
};

}  // namespace qv
