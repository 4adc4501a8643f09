#pragma once
// The game's sounds, synthesised at first use from oscillators and envelopes: "pop", "bounce",
// "land", "swap", "click", "window_open", "window_close", "win", "lose" and the looping "music".

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace qv {

// How loud a clip is: the RMS of its loudest tenth of a second, in dB below full scale.
float LoudestTenthDbfs(const SoundClip& clip);
// The level every effect is made at, so none stands out or gets lost; the music loop is made
// louder than that and played at a share of the volume (the sound manager's music multiplier).
inline constexpr float kEffectLoudnessDbfs = -23.0f;

class SoundLibrary {
public:
    // The clip, made once; nullptr (and one warning) for a name that is not a sound of the game.
    // Effects come at kEffectLoudnessDbfs.
    SoundClipPtr FindSound(const std::string& name);
    static const std::vector<std::string>& KnownNames();

private:
    std::map<std::string, SoundClipPtr> cache_;
    std::set<std::string> warned_;
};

// Each sound on its own, for tools and tests.
SoundClipPtr MakePopSound();
SoundClipPtr MakeBounceSound();
SoundClipPtr MakeLandSound();
SoundClipPtr MakeSwapSound();
SoundClipPtr MakeClickSound();
SoundClipPtr MakeWindowOpenSound();
SoundClipPtr MakeWindowCloseSound();
SoundClipPtr MakeWinSound();
SoundClipPtr MakeLoseSound();
SoundClipPtr MakeMusicLoop();

}  // namespace qv
