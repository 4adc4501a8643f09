#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/log.h"

namespace qv {

namespace {

void PutLe(std::vector<Uint8>& b, Uint32 v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<Uint8>((v >> (8 * i)) & 0xFF));
}

// A WAV file in memory, so the mixer converts the clip to the device's format and owns the result.
std::vector<Uint8> ToWav(const SoundClip& clip) {
    auto dataBytes = static_cast<Uint32>(clip.samples.size() * 2);
    auto ch = static_cast<Uint32>(clip.channels);
    auto rate = static_cast<Uint32>(clip.sampleRate);
    std::vector<Uint8> b;
    b.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) b.push_back(static_cast<Uint8>(c));
    PutLe(b, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<Uint8>(c));
    PutLe(b, 16, 4);
    PutLe(b, 1, 2);  // PCM
    PutLe(b, ch, 2);
    PutLe(b, rate, 4);
    PutLe(b, rate * ch * 2, 4);
    PutLe(b, ch * 2, 2);
    PutLe(b, 16, 2);
    for (char c : std::string("data")) b.push_back(static_cast<Uint8>(c));
    PutLe(b, dataBytes, 4);
    for (std::int16_t s : clip.samples) PutLe(b, static_cast<Uint16>(s), 2);
    return b;
}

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

class SdlAudioDevice final : public AudioDevice {
public:
    explicit SdlAudioDevice(int voices) {
        Mix_AllocateChannels(voices);
        generation_.assign(static_cast<std::size_t>(voices), 0);
    }
    ~SdlAudioDevice() override {
        Mix_HaltChannel(-1);
        for (auto& [id, e] : chunks_) Mix_FreeChunk(e.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsSilent() const override { return false; }

    VoiceId Play(const SoundClipPtr& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return kNoVoice;
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0 || ch >= static_cast<int>(generation_.size())) return kNoVoice;
        Mix_Volume(ch, ToMixVolume(volume));
        auto& gen = generation_[static_cast<std::size_t>(ch)];
        ++gen;
        // A voice names its channel and which play on it, so a stale voice never stops a newer sound.
        return (gen << 8) | static_cast<VoiceId>(ch + 1);
    }

    void SetVolume(VoiceId v, float volume) override {
        if (int ch = Channel(v); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
    }
    void Stop(VoiceId v) override {
        if (int ch = Channel(v); ch >= 0) Mix_HaltChannel(ch);
    }
    void StopAll() override { Mix_HaltChannel(-1); }
    bool IsPlaying(VoiceId v) const override {
        int ch = Channel(v);
        return ch >= 0 && Mix_Playing(ch) != 0;
    }

private:
    struct Entry {
        std::weak_ptr<const SoundClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    static int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

    int Channel(VoiceId v) const {
        if (v == kNoVoice) return -1;
        int ch = static_cast<int>(v & 0xFF) - 1;
        if (ch < 0 || ch >= static_cast<int>(generation_.size())) return -1;
        return generation_[static_cast<std::size_t>(ch)] == (v >> 8) ? ch : -1;
    }

    Mix_Chunk* ChunkFor(const SoundClipPtr& clip) {
        if (!clip || clip->samples.empty() || clip->sampleRate <= 0 || clip->channels < 1 ||
            clip->channels > 2) {
            return nullptr;
        }
        ForgetReleased();
        auto it = chunks_.find(clip->id);
        if (it != chunks_.end()) return it->second.chunk;
        std::vector<Uint8> wav = ToWav(*clip);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) Log::Warn("sound '", clip->name, "' cannot be loaded: ", Mix_GetError());
        if (chunk) chunks_[clip->id] = {clip, chunk};
        return chunk;
    }

    void ForgetReleased() {
        for (auto it = chunks_.begin(); it != chunks_.end();) {
            bool inUse = false;
            for (int ch = 0; ch < static_cast<int>(generation_.size()); ++ch) {
                if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk) inUse = true;
            }
            if (it->second.clip.expired() && !inUse) {
                Mix_FreeChunk(it->second.chunk);
                it = chunks_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::vector<VoiceId> generation_;
    std::unordered_map<std::uint64_t, Entry> chunks_;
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
