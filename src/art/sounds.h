#pragma once
// The game's sounds, synthesised at first use from oscillators and envelopes: "pop", "bounce",
// "land", "swap", "click", "window_open", "window_close", "win", "lose" and the looping "music".

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace qv {

class SoundLibrary {
public:
    // The clip, made once; nullptr (and one warning) for a name that is not a sound of the game.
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
