#pragma once
// The game's own mix of its playing sounds, in floating point: each voice is read at the output's
// rate (linearly resampled), scaled by its volume and summed; a limiter then keeps the sum under
// full scale. Without it a burst of pops over the music added up past full scale and clipped; with
// it a loud moment briefly gets quieter as a whole instead. The window back end feeds a sound card
// from Render(); tests render into memory. Safe to call from the audio thread and the game thread.

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio.h"

namespace qv {

struct VoiceMixerSettings {
    int voices = 16;
    // The loudest the output may get (0.89 is -1 dB below full scale).
    float ceiling = 0.89f;
    // How fast the limiter gives the volume back after a loud moment: seconds to close most of
    // the gap.
    float releaseSeconds = 0.15f;
};

class VoiceMixer {
public:
    explicit VoiceMixer(VoiceMixerSettings settings = {});

    // kNoVoice when every voice is busy or the clip cannot be played.
    VoiceId Play(const SoundClipPtr& clip, float volume, bool loop);
    void SetVolume(VoiceId voice, float volume);
    void Stop(VoiceId voice);
    void StopAll();
    bool IsPlaying(VoiceId voice) const;

    // Fills frames of interleaved 16-bit output with 1 or more channels at this rate (a mono
    // clip goes to the first two channels alike; channels beyond two stay silent).
    void Render(std::int16_t* out, int frames, int channels, int rate);
    // The limiter's gain now (1 when the sum is below the ceiling).
    float LimiterGain() const;

private:
    struct Voice {
        SoundClipPtr clip;
        double position = 0.0;  // in the clip's frames
        float volume = 1.0f;
        bool loop = false;
        bool active = false;
        std::uint32_t generation = 0;
    };
    int Slot(VoiceId voice) const;
    // The voice's sample of this channel at its position, and a step on.
    void Read(Voice& v, double step, float& left, float& right);

    VoiceMixerSettings settings_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    float gain_ = 1.0f;
};

}  // namespace qv
