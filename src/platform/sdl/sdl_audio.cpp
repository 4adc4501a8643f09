#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>

#include "platform/log.h"
#include "platform/sdl/sdl_lifetime.h"
#include "platform/voice_mixer.h"

namespace qv {

namespace {

bool OpenMixer(const std::string& driver, int frequency) {
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
    // The driver is picked at start; later devices choose afresh (SDL_AUDIODRIVER included).
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (rc != 0) return false;
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// SDL_mixer opens the device (and its fall-backs); the sound itself is the game's own mix, handed
// to the mixer's stream hook, so the sum of the voices passes the limiter before the speaker.
class SdlAudioDevice final : public AudioDevice {
public:
    explicit SdlAudioDevice(int voices) : mixer_(VoiceMixerSettings{.voices = voices}) {
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &channels_);
        // The stream is in the format asked for (16-bit); only the rate and channels may differ.
        Mix_AllocateChannels(0);
        Mix_HookMusic(&SdlAudioDevice::Fill, this);
    }
    ~SdlAudioDevice() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        StopSdlParts(SDL_INIT_AUDIO);
    }

    bool IsSilent() const override { return false; }
    VoiceId Play(const SoundClipPtr& clip, float volume, bool loop) override {
        return mixer_.Play(clip, volume, loop);
    }
    void SetVolume(VoiceId v, float volume) override { mixer_.SetVolume(v, volume); }
    void Stop(VoiceId v) override { mixer_.Stop(v); }
    void StopAll() override { mixer_.StopAll(); }
    bool IsPlaying(VoiceId v) const override { return mixer_.IsPlaying(v); }

private:
    // On the audio thread.
    static void Fill(void* self, Uint8* stream, int bytes) {
        auto* d = static_cast<SdlAudioDevice*>(self);
        const int channels = std::max(1, d->channels_);
        d->mixer_.Render(reinterpret_cast<std::int16_t*>(stream), bytes / (2 * channels), channels, d->rate_);
    }

    VoiceMixer mixer_;
    int rate_ = 44100;
    int channels_ = 2;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlAudioDevice(const SdlAudioSettings& settings) {
    if (OpenMixer(settings.driver, settings.frequency))
        return std::make_unique<SdlAudioDevice>(settings.voices);
    std::string firstError = SDL_GetError();
    if (settings.fallbackToDummy && OpenMixer("dummy", settings.frequency)) {
        Log::Warn("no sound device (", firstError, "); sound plays to the dummy driver");
        return std::make_unique<SdlAudioDevice>(settings.voices);
    }
    Log::Warn("no sound device could be opened (", firstError, "); the game runs silently");
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace qv
