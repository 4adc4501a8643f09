#pragma once
// Sound through SDL_mixer's device, mixed by the game's VoiceMixer (with its limiter). Without a
// sound card the device is tried again on SDL's dummy driver, and when no device opens at all the
// device stays silent: the game runs on without sound.

#include <memory>
#include <string>

#include "platform/audio.h"

namespace qv {

struct SdlAudioSettings {
    // SDL audio driver to ask for first; empty lets SDL (or SDL_AUDIODRIVER) choose.
    std::string driver;
    bool fallbackToDummy = true;
    int voices = 16;
    int frequency = 44100;
};

// Always returns a device; IsSilent() tells whether a real one opened.
std::unique_ptr<AudioDevice> CreateSdlAudioDevice(const SdlAudioSettings& settings = {});

}  // namespace qv
