#pragma once
// Sound playback as game code sees it: clips are PCM samples in memory, a device plays them on
// voices that can loop, change volume and stop. The window back end installs a real device; without
// one (tests, headless runs, no sound card) every call goes to a silent device that plays nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct SoundClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;                   // 1 mono, 2 stereo (interleaved)
    std::vector<std::int16_t> samples;  // signed 16-bit PCM
    std::uint64_t id = NextId();

    float LengthSeconds() const {
        return sampleRate > 0 && channels > 0
                   ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels)
                   : 0.0f;
    }

private:
    static std::uint64_t NextId() {
        static std::uint64_t counter = 0;
        return ++counter;
    }
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

// A playing sound; 0 is "none" (nothing was started).
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioDevice {
public:
    // A device that goes away while installed uninstalls itself.
    virtual ~AudioDevice();
    // True when nothing reaches a speaker (no device could be opened).
    virtual bool IsSilent() const = 0;
    // Starts the clip; volume in 0..1. Returns kNoVoice when it cannot be played.
    virtual VoiceId Play(const SoundClipPtr& clip, float volume = 1.0f, bool loop = false) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

class SilentAudioDevice final : public AudioDevice {
public:
    bool IsSilent() const override { return true; }
    VoiceId Play(const SoundClipPtr&, float, bool) override { return kNoVoice; }
    void SetVolume(VoiceId, float) override {}
    void Stop(VoiceId) override {}
    void StopAll() override {}
    bool IsPlaying(VoiceId) const override { return false; }
};

// The program's device: the installed one, or a silent one when none is installed.
AudioDevice& GetAudioDevice();
// Installs a device (nullptr goes back to silence); the caller owns it.
void SetAudioDevice(AudioDevice* device);

}  // namespace qv
