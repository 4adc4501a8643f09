/*
 * Holds the installed device as an unowned pointer, with a silent fallback; a dying device clears
 * the pointer only if it is the installed one.
 */
#include "platform/audio.h"

namespace qv {

namespace {
AudioDevice*& Installed() {
    static AudioDevice* device = nullptr;
    return device;
}
}  // namespace

AudioDevice::~AudioDevice() {
    if (Installed() == this) Installed() = nullptr;
}

AudioDevice& GetAudioDevice() {
    static SilentAudioDevice silent;
    AudioDevice* d = Installed();
    return d ? *d : silent;
}

void SetAudioDevice(AudioDevice* device) {
    Installed() = device;
}

}  // namespace qv
