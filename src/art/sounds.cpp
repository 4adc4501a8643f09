/*
 * Builds the effects and the music from notes mixed into a SynthBuffer, and serves them by name. A
 * maker sizes its buffer in seconds, adds notes and turns the result into a clip. FindSound looks
 * in its cache first, then runs the maker for the name, brings effects to one common loudness and
 * keeps the clip for later calls. Clips taken straight from the Make functions skip that loudness
 * step.
 */
#include "art/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "art/synth.h"
#include "platform/log.h"

namespace qv {

using art::Note;
using art::NoteFrequency;
using art::SynthBuffer;
using art::Wave;

SoundClipPtr MakePopSound() {
    SynthBuffer b(0.16f);
    // A quick downward blip with a breath of noise: a bubble bursting.
    b.AddNote({.start = 0,
               .length = 0.05f,
               .freq = 1150,
               .freqEnd = 320,
               .volume = 0.8f,
               .decay = 0.04f,
               .sustain = 0.3f,
               .release = 0.07f,
               .brightness = 0.3f});
    b.AddNote({.start = 0,
               .length = 0.012f,
               .freq = 1,
               .volume = 0.25f,
               .wave = Wave::Noise,
               .attack = 0.001f,
               .decay = 0.01f,
               .sustain = 0.2f,
               .release = 0.02f});
    b.Soften(0.25f);
    return b.ToClip("pop");
}

SoundClipPtr MakeBounceSound() {
    SynthBuffer b(0.2f);
    // The pitch climbs from 420 to 620, where the pop and the landing thud fall.
    b.AddNote({.start = 0,
               .length = 0.07f,
               .freq = 420,
               .freqEnd = 620,
               .volume = 0.6f,
               .wave = Wave::Triangle,
               .decay = 0.05f,
               .sustain = 0.5f,
               .release = 0.1f,
               .vibrato = 0.4f});
    return b.ToClip("bounce");
}

SoundClipPtr MakeLandSound() {
    SynthBuffer b(0.18f);
    b.AddNote({.start = 0,
               .length = 0.03f,
               .freq = 210,
               .freqEnd = 95,
               .volume = 0.9f,
               .attack = 0.002f,
               .decay = 0.05f,
               .sustain = 0.4f,
               .release = 0.12f});
    b.AddNote({.start = 0,
               .length = 0.01f,
               .freq = 1,
               .volume = 0.18f,
               .wave = Wave::Noise,
               .attack = 0.001f,
               .decay = 0.02f,
               .sustain = 0.2f,
               .release = 0.03f});
    b.Soften(0.55f);
    return b.ToClip("land", 0.8f);
}

SoundClipPtr MakeSwapSound() {
    SynthBuffer b(0.22f);
    b.AddNote({.start = 0,
               .length = 0.05f,
               .freq = 520,
               .freqEnd = 700,
               .volume = 0.5f,
               .wave = Wave::Triangle,
               .release = 0.05f});
    // Starts at 700, the pitch the first note ended on, so the two notes form one broken rise from
    // 520 to 980.
    b.AddNote({.start = 0.07f,
               .length = 0.06f,
               .freq = 700,
               .freqEnd = 980,
               .volume = 0.5f,
               .wave = Wave::Triangle,
               .release = 0.08f});
    return b.ToClip("swap", 0.7f);
}

SoundClipPtr MakeClickSound() {
    SynthBuffer b(0.05f);
    // Length and release together take 31 ms, which fits the 50 ms buffer.
    b.AddNote({.start = 0,
               .length = 0.006f,
               .freq = 2100,
               .freqEnd = 1500,
               .volume = 0.7f,
               .attack = 0.0008f,
               .decay = 0.006f,
               .sustain = 0.3f,
               .release = 0.025f,
               .brightness = 0.4f});
    return b.ToClip("click", 0.6f);
}

namespace {
// Quick notes one after the other, bell-like.
SoundClipPtr Arpeggio(const std::string& name, const std::vector<int>& notes, float step, float tail,
                      float peak) {
    // One step for each note plus room for the last release: three notes of 0.055 s with a tail of
    // 0.18 s need 0.345 s.
    SynthBuffer b(step * static_cast<float>(notes.size()) + tail);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        b.AddNote({.start = step * static_cast<float>(i),
                   .length = step,
                   .freq = NoteFrequency(notes[i]),
                   .volume = 0.5f,
                   .wave = Wave::Triangle,
                   .decay = 0.1f,
                   .sustain = 0.45f,
                   .release = tail,
                   .brightness = 0.2f});
    }
    b.Soften(0.2f);
    return b.ToClip(name, peak);
}
}  // namespace

SoundClipPtr MakeWindowOpenSound() {
    return Arpeggio("window_open", {72, 76, 79}, 0.055f, 0.18f, 0.6f);
}
SoundClipPtr MakeWindowCloseSound() {
    // The same three notes as the opening sound in reverse order, a little faster and quieter, so
    // the two are heard as a pair.
    return Arpeggio("window_close", {79, 76, 72}, 0.05f, 0.15f, 0.55f);
}

SoundClipPtr MakeWinSound() {
    SynthBuffer b(1.8f);
    const std::array<int, 5> run = {72, 76, 79, 84, 88};
    for (std::size_t i = 0; i < run.size(); ++i) {
        // The five notes start 0.11 s apart, so the last one starts at 0.44 s and its 0.12 s
        // length is over before the chord enters at 0.6 s.
        b.AddNote({.start = 0.11f * static_cast<float>(i),
                   .length = 0.12f,
                   .freq = NoteFrequency(run[i]),
                   .volume = 0.45f,
                   .decay = 0.1f,
                   .sustain = 0.4f,
                   .release = 0.35f,
                   .brightness = 0.5f});
    }
    // The closing chord rings out.
    for (int n : {60, 64, 67, 72}) {
        // Start, length and release add up to 1.75 s, just inside the 1.8 s buffer. Lengthening
        // the chord means lengthening the buffer too.
        b.AddNote({.start = 0.6f,
                   .length = 0.5f,
                   .freq = NoteFrequency(n),
                   .volume = 0.3f,
                   .wave = Wave::Triangle,
                   .attack = 0.02f,
                   .decay = 0.3f,
                   .sustain = 0.5f,
                   .release = 0.65f,
                   .vibrato = 0.08f});
    }
    b.Soften(0.15f);
    return b.ToClip("win");
}

SoundClipPtr MakeLoseSound() {
    SynthBuffer b(1.5f);
    // Neighbouring numbers are a semitone apart, so the tune sinks in the smallest steps.
    const std::array<int, 4> fall = {67, 66, 65, 64};
    for (std::size_t i = 0; i < fall.size(); ++i) {
        // The last note gets its own treatment: it is held for 0.5 s instead of 0.2 s, slides down
        // to 94% of its pitch and wavers.
        bool last = i + 1 == fall.size();
        b.AddNote({.start = 0.25f * static_cast<float>(i),
                   .length = last ? 0.5f : 0.2f,
                   .freq = NoteFrequency(fall[i]),
                   .freqEnd = last ? NoteFrequency(fall[i]) * 0.94f : 0.0f,
                   .volume = 0.5f,
                   .wave = Wave::Triangle,
                   .decay = 0.1f,
                   .sustain = 0.6f,
                   .release = last ? 0.45f : 0.08f,
                   .vibrato = last ? 0.25f : 0.0f});
    }
    // Enters together with the last falling note (3 * 0.25 s = 0.75 s), two octaves below it.
    b.AddNote({.start = 0.75f,
               .length = 0.4f,
               .freq = NoteFrequency(40),
               .volume = 0.35f,
               .attack = 0.02f,
               .release = 0.3f});
    b.Soften(0.35f);
    return b.ToClip("lose", 0.7f);
}

SoundClipPtr MakeMusicLoop() {
    constexpr float kBeat = 0.625f;  // 96 beats a minute
    constexpr int kBars = 8;
    // 8 bars of 4 beats at 0.625 s make a loop of 20 s.
    SynthBuffer b(kBeat * 4 * kBars);
    // C, A minor, F, G, two bars each.
    const std::array<std::array<int, 3>, 4> chords = {
        {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    // Indices into a chord's three notes, one for each half beat of a bar.
    const std::array<int, 8> arpOrder = {0, 1, 2, 1, 0, 2, 1, 2};
    // One entry per beat for four bars; -1 is a rest.
    const std::array<int, 16> melody = {76, -1, 79, -1, 76, 74, -1, -1, 72, -1, 74, 76, -1, 72, -1, -1};
    for (int bar = 0; bar < kBars; ++bar) {
        // Bars 0 and 1 take the first chord, bars 6 and 7 the last. More than 8 bars would run
        // past the chord table.
        const auto& ch = chords[static_cast<std::size_t>(bar / 2)];
        float barStart = static_cast<float>(bar) * 4 * kBeat;
        // The held chord is added once per pair of bars. Length and release come to 5.6 s against
        // the pair's 5 s, so each chord fades out under the next.
        if (bar % 2 == 0) {
            for (int n : ch) {
                b.AddNote({.start = barStart,
                           .length = 8 * kBeat - 0.3f,
                           .freq = NoteFrequency(n),
                           .volume = 0.16f,
                           .wave = Wave::Triangle,
                           .attack = 0.6f,
                           .decay = 0.5f,
                           .sustain = 0.8f,
                           .release = 0.9f,
                           .vibrato = 0.05f},
                          true);
            }
        }
        // Bass on the first and third beats: the chord's first note, which is its root, two
        // octaves down.
        for (int beat = 0; beat < 4; beat += 2) {
            b.AddNote({.start = barStart + static_cast<float>(beat) * kBeat,
                       .length = kBeat * 1.2f,
                       .freq = NoteFrequency(ch[0] - 24),
                       .volume = 0.32f,
                       .attack = 0.01f,
                       .decay = 0.3f,
                       .sustain = 0.5f,
                       .release = 0.3f},
                      true);
        }
        for (int e = 0; e < 8; ++e) {
            // Raised by an octave above the held chord. Over the C chord the bar runs 72, 76, 79,
            // 76, 72, 79, 76, 79.
            int n = ch[static_cast<std::size_t>(arpOrder[static_cast<std::size_t>(e)])] + 12;
            b.AddNote({.start = barStart + static_cast<float>(e) * kBeat * 0.5f,
                       .length = 0.08f,
                       .freq = NoteFrequency(n),
                       .volume = 0.13f,
                       .attack = 0.004f,
                       .decay = 0.12f,
                       .sustain = 0.25f,
                       .release = 0.35f,
                       .brightness = 0.35f},
                      true);
        }
        // A sparse tune over the second half of the loop.
        if (bar >= 4) {
            for (int q = 0; q < 4; ++q) {
                // Bar 5, beat 1 reads entry 1 * 4 + 1 = 5, which is note 74.
                int n = melody[static_cast<std::size_t>((bar - 4) % 4 * 4 + q)];
                if (n < 0) continue;
                b.AddNote({.start = barStart + static_cast<float>(q) * kBeat,
                           .length = kBeat * 0.7f,
                           .freq = NoteFrequency(n),
                           .volume = 0.16f,
                           .attack = 0.01f,
                           .decay = 0.25f,
                           .sustain = 0.35f,
                           .release = 0.6f,
                           .vibrato = 0.06f,
                           .brightness = 0.6f},
                          true);
            }
        }
    }
    b.Soften(0.3f);
    return b.ToClip("music", 0.6f, true);
}

const std::vector<std::string>& SoundLibrary::KnownNames() {
    // This list is kept by hand apart from the maker table in FindSound, so a new sound has to be
    // added to both.
    static const std::vector<std::string> names = {"pop",         "bounce",       "land", "swap", "click",
                                                   "window_open", "window_close", "win",  "lose", "music"};
    return names;
}

// Slides a window over the samples, keeps the highest mean square and converts its root to
// decibels against 32768. A clip holding a steady 16384 has an RMS of 0.5 and gives about -6 dB.
// Silence and an empty clip both give the floor of -120.
float LoudestTenthDbfs(const SoundClip& clip) {
    // Counted in single samples across all channels: at 44100 Hz in stereo it is 4410 * 2 = 8820.
    // The lower bounds keep it at 1 or more.
    const std::size_t window =
        std::max<std::size_t>(1, static_cast<std::size_t>(clip.sampleRate / 10) *
                                     static_cast<std::size_t>(std::max(1, clip.channels)));
    const std::size_t n = clip.samples.size();
    if (n == 0) return -120.0f;
    // Running sums over windows a quarter window apart.
    double loudest = 0.0;
    for (std::size_t start = 0; start < n; start += std::max<std::size_t>(1, window / 4)) {
        const std::size_t end = std::min(n, start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i)
            sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
        // Divided by the real count, because the last window can be shorter than the rest. A clip
        // shorter than a tenth of a second is measured whole.
        loudest = std::max(loudest, sum / static_cast<double>(end - start));
        // Once a window touches the end, further starts would only measure ever shorter pieces of
        // the tail, and a brief peak there could count as too loud.
        if (end == n) break;
    }
    const double rms = std::sqrt(loudest) / 32768.0;
    return rms > 0.0 ? static_cast<float>(20.0 * std::log10(rms)) : -120.0f;
}

namespace {

// The clip scaled so that its loudest tenth of a second is at dbfs.
SoundClipPtr AtLoudness(const SoundClipPtr& clip, float dbfs) {
    const float now = LoudestTenthDbfs(*clip);
    // Catches the -120 floor. Without it, silence would ask for a gain of 97 dB, about 70000
    // times. The clip comes back as it is, not copied.
    if (now <= -119.0f) return clip;
    // A clip at -17 brought to -23 needs -6 dB, a gain of about 0.5.
    const float gain = std::pow(10.0f, (dbfs - now) / 20.0f);
    // The result is a new clip and the input stays unchanged. Only the four fields set here carry
    // over.
    auto out = std::make_shared<SoundClip>();
    out->name = clip->name;
    out->sampleRate = clip->sampleRate;
    out->channels = clip->channels;
    out->samples = clip->samples;
    // The limits keep the rounded value within 16 bits. A clip whose peaks are cut here ends
    // slightly below the wanted level.
    for (std::int16_t& s : out->samples)
        s = static_cast<std::int16_t>(
            std::lround(std::clamp(static_cast<float>(s) * gain, -32767.0f, 32767.0f)));
    return out;
}

}  // namespace

SoundClipPtr SoundLibrary::FindSound(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    static const std::map<std::string, std::function<SoundClipPtr()>> makers = {
        {"pop", MakePopSound},
        {"bounce", MakeBounceSound},
        {"land", MakeLandSound},
        {"swap", MakeSwapSound},
        {"click", MakeClickSound},
        {"window_open", MakeWindowOpenSound},
        {"window_close", MakeWindowCloseSound},
        {"win", MakeWinSound},
        {"lose", MakeLoseSound},
        {"music", MakeMusicLoop}};
    auto m = makers.find(name);
    if (m == makers.end()) {
        // insert reports true only for a new name, so repeated requests warn once. The nullptr is
        // not cached.
        if (warned_.insert(name).second) Log::Warn("no sound named '", name, "'");
        return nullptr;
    }
    SoundClipPtr clip = m->second();
    // Music keeps the level its maker gave it, since it is meant to be louder than the effects.
    if (name != "music") clip = AtLoudness(clip, kEffectLoudnessDbfs);
    // Stored after scaling, so later calls share this same clip and the gain is applied once.
    cache_[name] = clip;
    return clip;
}

}  // namespace qv
