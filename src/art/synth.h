#pragma once
// A tiny synthesiser for the game's sounds: notes made of oscillators with envelopes, mixed into a
// float buffer and finished as 16-bit PCM.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace qv::art {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, SoftSquare, Noise };

struct Note {
    float start = 0.0f;    // seconds
    float length = 0.2f;   // seconds until the release begins
    float freq = 440.0f;   // Hz at the start
    float freqEnd = 0.0f;  // Hz at the end of the note; 0 keeps freq
    float volume = 0.5f;
    Wave wave = Wave::Sine;
    float attack = 0.005f;
    float decay = 0.08f;   // to the sustain level
    float sustain = 0.6f;  // share of volume
    float release = 0.08f;
    float vibrato = 0.0f;     // depth in semitones
    float brightness = 0.0f;  // adds the second and third partials (0..1)
};

class SynthBuffer {
public:
    explicit SynthBuffer(float seconds)
        : samples_(static_cast<std::size_t>(seconds * kSampleRate) + 1, 0.0f) {}

    // Adds a note; in a looping buffer the tail wraps around to the start.
    void AddNote(const Note& n, bool wrap = false);
    // A soft one-pole low-pass over everything (0 none .. 1 strong).
    void Soften(float amount);
    std::size_t Size() const { return samples_.size(); }

    // Normalised to peak, with short fades at the ends unless it loops.
    SoundClipPtr ToClip(const std::string& name, float peak = 0.85f, bool loops = false) const;

private:
    std::vector<float> samples_;
};

float NoteFrequency(int midiNote);

}  // namespace qv::art
