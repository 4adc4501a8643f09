/*
 * Mixes a fixed pool of voices into interleaved 16-bit output and limits the sum. Play claims the
 * first free slot and returns an id, which the other calls resolve through Slot; Render advances
 * each active voice through Read, which frees a voice that has run out. The public calls hold the
 * mutex while they touch the voices, whereas Slot and Read take no lock and rely on the caller's.
 */
#include "platform/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace qv {

VoiceMixer::VoiceMixer(VoiceMixerSettings settings) : settings_(settings) {
    // An id keeps the slot number plus one in its low 8 bits, hence at most 255 voices.
    voices_.resize(static_cast<std::size_t>(std::clamp(settings_.voices, 1, 255)));
}

int VoiceMixer::Slot(VoiceId voice) const {
    if (voice == kNoVoice) return -1;
    // For example, id 1283 is 5 * 256 + 3: slot 2, generation 5. It resolves only while that slot
    // is active and still at generation 5.
    const int slot = static_cast<int>(voice & 0xFF) - 1;
    if (slot < 0 || slot >= static_cast<int>(voices_.size())) return -1;
    const Voice& v = voices_[static_cast<std::size_t>(slot)];
    return v.active && v.generation == (voice >> 8) ? slot : -1;
}

VoiceId VoiceMixer::Play(const SoundClipPtr& clip, float volume, bool loop) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0 || clip->channels < 1 || clip->channels > 2)
        return kNoVoice;
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (v.active) continue;
        v.clip = clip;
        v.position = 0.0;
        v.volume = std::clamp(volume, 0.0f, 1.0f);
        v.loop = loop;
        v.active = true;
        // The new generation makes ids from the slot's earlier sounds stale, so a late Stop cannot
        // end this one. It is kept to 24 bits to leave room for the slot number below it.
        v.generation = (v.generation + 1) & 0xFFFFFF;
        return (v.generation << 8) | static_cast<VoiceId>(i + 1);
    }
    // With every slot busy the new sound is dropped; no playing voice is cut off for it.
    return kNoVoice;
}

void VoiceMixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    if (int s = Slot(voice); s >= 0)
        voices_[static_cast<std::size_t>(s)].volume = std::clamp(volume, 0.0f, 1.0f);
}

void VoiceMixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    if (int s = Slot(voice); s >= 0) {
        voices_[static_cast<std::size_t>(s)].active = false;
        voices_[static_cast<std::size_t>(s)].clip.reset();
    }
}

void VoiceMixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        v.active = false;
        v.clip.reset();
    }
}

bool VoiceMixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return Slot(voice) >= 0;
}

float VoiceMixer::LimiterGain() const {
    std::lock_guard lock(mutex_);
    return gain_;
}

void VoiceMixer::Read(Voice& v, double step, float& left, float& right) {
    const SoundClip& c = *v.clip;
    const auto frames = static_cast<long long>(c.samples.size() / static_cast<std::size_t>(c.channels));
    const auto at = static_cast<long long>(v.position);
    const float t = static_cast<float>(v.position - static_cast<double>(at));
    auto sample = [&](long long frame, int channel) {
        // Interpolation reads one frame ahead. Past the end, a loop continues with its first
        // frames and a single play repeats its last frame.
        if (frame >= frames) frame = v.loop ? frame % frames : frames - 1;
        return static_cast<float>(c.samples[static_cast<std::size_t>(frame * c.channels + channel)]) /
               32768.0f;
    };
    // Blends neighbouring frames by the fraction: position 10.25 takes three quarters of frame 10
    // and one quarter of frame 11.
    const float l = sample(at, 0) + (sample(at + 1, 0) - sample(at, 0)) * t;
    const float r = c.channels == 2 ? sample(at, 1) + (sample(at + 1, 1) - sample(at, 1)) * t : l;
    left += l * v.volume;
    right += r * v.volume;
    v.position += step;
    if (v.position >= static_cast<double>(frames)) {
        if (v.loop) {
            // Keeps the overshoot so the loop stays in time: in a clip of 100 frames, 100.5
            // becomes 0.5.
            v.position = std::fmod(v.position, static_cast<double>(frames));
        } else {
            v.active = false;
            v.clip.reset();
        }
    }
}

void VoiceMixer::Render(std::int16_t* out, int frames, int channels, int rate) {
    if (!out || frames <= 0 || channels <= 0) return;
    std::lock_guard lock(mutex_);
    // The share of the missing gain regained per output frame; about 63% of a gap closes within
    // releaseSeconds. The lower bound on that time keeps the division away from zero.
    const float release =
        rate > 0
            ? 1.0f - std::exp(-1.0f / (std::max(settings_.releaseSeconds, 1e-3f) * static_cast<float>(rate)))
            : 1.0f;
    for (int f = 0; f < frames; ++f) {
        float left = 0.0f, right = 0.0f;
        for (Voice& v : voices_) {
            if (!v.active) continue;
            // The step converts sample rates: a 22050 Hz clip in 44100 Hz output moves half a
            // frame at a time.
            Read(v, rate > 0 ? static_cast<double>(v.clip->sampleRate) / rate : 1.0, left, right);
        }
        // The gain drops at once to what keeps this frame under the ceiling and rises back slowly,
        // so the output never passes the ceiling and a loud moment does not pump.
        const float peak = std::max(std::fabs(left), std::fabs(right));
        gain_ += (1.0f - gain_) * release;
        // With a ceiling of 0.9, a peak of 1.8 sets the gain to 0.5.
        if (peak * gain_ > settings_.ceiling) gain_ = settings_.ceiling / peak;
        const float out0 = std::clamp(left * gain_, -1.0f, 1.0f),
                    out1 = std::clamp(right * gain_, -1.0f, 1.0f);
        std::int16_t* frame = out + static_cast<std::ptrdiff_t>(f) * channels;
        frame[0] = static_cast<std::int16_t>(std::lround(out0 * 32767.0f));
        if (channels > 1) frame[1] = static_cast<std::int16_t>(std::lround(out1 * 32767.0f));
        for (int c = 2; c < channels; ++c) frame[c] = 0;
    }
}

}  // namespace qv
