/*
 * Turns notes into sampled sound in three steps: AddNote mixes notes into one shared float buffer,
 * Soften filters what is there so far, and ToClip scales the result and writes 16-bit samples.
 * Notes simply add up and may pass 1.0 on the way, because ToClip divides by the loudest sample. A
 * note added after Soften stays unfiltered, so the order of calls shapes the sound.
 */
#include "art/synth.h"

#include <algorithm>
#include <cmath>

namespace qv::art {

namespace {
constexpr float kTwoPi = 6.28318531f;

// The level keeps following the decay during the release, so nothing jumps at n.length. With the
// default note, t = 0.24 gives r = 0.5 and 0.6 * 0.25 = 0.15. A zero attack or decay never
// divides, since its branch is not taken.
float Envelope(const Note& n, float t) {
    if (t < 0) return 0;
    if (t < n.attack) return t / n.attack;
    float afterAttack = t - n.attack;
    float level = afterAttack < n.decay ? 1.0f - (1.0f - n.sustain) * (afterAttack / n.decay) : n.sustain;
    if (t < n.length) return level;
    float r = (t - n.length) / std::max(1e-4f, n.release);
    // Exponential-looking release that reaches zero at its end.
    return r >= 1.0f ? 0.0f : level * (1.0f - r) * (1.0f - r);
}

// Phase counts cycles, not radians. The caller owns the noise state and each noise call advances
// it; the top 24 bits divided by 2^23, less 1, land in -1 up to just under 1.
float Oscillator(Wave w, float phase, std::uint32_t& noise) {
    switch (w) {
        case Wave::Sine:
            return std::sin(phase * kTwoPi);
        case Wave::Triangle: {
            float p = phase - std::floor(phase);
            return 4.0f * std::fabs(p - 0.5f) - 1.0f;
        }
        case Wave::SoftSquare:
            return std::tanh(3.0f * std::sin(phase * kTwoPi)) * 0.8f;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}
}  // namespace

float NoteFrequency(int midiNote) {
    return 440.0f * std::pow(2.0f, (static_cast<float>(midiNote) - 69.0f) / 12.0f);
}

void SynthBuffer::AddNote(const Note& n, bool wrap) {
    float total = n.length + n.release;
    auto first = static_cast<std::size_t>(std::max(0.0f, n.start) * kSampleRate);
    auto count = static_cast<std::size_t>(total * kSampleRate);
    float freqEnd = n.freqEnd > 0 ? n.freqEnd : n.freq;
    // Glide on a log scale so sweeps sound even: one constant ratio per sample.
    double glide =
        count > 0 ? std::pow(static_cast<double>(freqEnd) / n.freq, 1.0 / static_cast<double>(count)) : 1.0;
    double baseFreq = n.freq;
    // Small vibrato depths: 2^(d/12 * s) is close enough to 1 + ln2 * d/12 * s.
    float vibratoDepth = 0.6931472f * n.vibrato / 12.0f;
    double phase = 0.0;
    std::uint32_t noise = 12345u + static_cast<std::uint32_t>(n.freq);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= samples_.size()) {
            if (!wrap) break;
            at %= samples_.size();
        }
        float t = static_cast<float>(i) / kSampleRate;
        double f = baseFreq;
        baseFreq *= glide;
        if (n.vibrato > 0) f *= 1.0f + vibratoDepth * std::sin(kTwoPi * 5.5f * t);
        // Adding up steps keeps the wave unbroken while glide and vibrato change the frequency;
        // computing f * t would jump.
        phase += f / kSampleRate;
        auto p = static_cast<float>(phase - std::floor(phase));
        float s = Oscillator(n.wave, p, noise);
        if (n.brightness > 0 && n.wave != Wave::Noise) {
            s += n.brightness * (0.5f * std::sin(2.0f * p * kTwoPi) + 0.25f * std::sin(3.0f * p * kTwoPi));
        }
        samples_[at] += s * Envelope(n, t) * n.volume;
    }
}

void SynthBuffer::Soften(float amount) {
    // At 1 the filter would hold its starting zero and mute everything, hence the 0.98 cap.
    float a = std::clamp(amount, 0.0f, 0.98f);
    float y = 0;
    for (float& s : samples_) {
        y = y * a + s * (1.0f - a);
        s = y;
    }
}

SoundClipPtr SynthBuffer::ToClip(const std::string& name, float peak, bool loops) const {
    float top = 0;
    for (float s : samples_) top = std::max(top, std::fabs(s));
    float gain = top > 0 ? peak / top : 0.0f;
    auto clip = std::make_shared<SoundClip>();
    clip->name = name;
    clip->sampleRate = kSampleRate;
    clip->channels = 1;
    clip->samples.resize(samples_.size());
    // At most 220 samples, about 5 ms, and never over a quarter of the clip, so the two fades
    // cannot overlap. A looping clip gets none, as a dip would be heard at the seam.
    std::size_t fade = loops ? 0 : std::min<std::size_t>(samples_.size() / 4, kSampleRate / 200);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        float s = samples_[i] * gain;
        if (fade > 0) {
            if (i < fade) s *= static_cast<float>(i) / static_cast<float>(fade);
            std::size_t fromEnd = samples_.size() - 1 - i;
            if (fromEnd < fade) s *= static_cast<float>(fromEnd) / static_cast<float>(fade);
        }
        clip->samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
    return clip;
}

}  // namespace qv::art
