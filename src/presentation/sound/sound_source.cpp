/*
 * Keeps at most one device voice per source: Play replaces the old voice, and Stop forgets the id
 * so later calls cannot reach it.
 */
#include "presentation/sound/sound_source.h"

#include <algorithm>
#include <cmath>

namespace qv {

void SoundSource::Play() {
    Stop();
    if (!clip) return;
    voice_ = GetAudioDevice().Play(clip, volume_, loop);
}

void SoundSource::Stop() {
    if (voice_ == kNoVoice) return;
    GetAudioDevice().Stop(voice_);
    voice_ = kNoVoice;
}

bool SoundSource::IsPlaying() const {
    return voice_ != kNoVoice && GetAudioDevice().IsPlaying(voice_);
}

void SoundSource::SetVolume(float volume) {
    // NaN passes through std::clamp unchanged, so non-finite input becomes 0 first.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (voice_ != kNoVoice) GetAudioDevice().SetVolume(voice_, volume_);
}

}  // namespace qv
