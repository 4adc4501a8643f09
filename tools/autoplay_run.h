#pragma once
// One auto-played level: a fresh runtime, the level scene built headless as the simulator builds
// it, the auto-player at the controls until the level shows its result (or runs out of frames).

#include <memory>
#include <string>

#include "tools/autoplay_player.h"

namespace qv {

class GameConstructSet;

struct AutoplayRunSettings {
    float frameTime = 0.0285f;
    long long maxFrames = 120000;
    AutoPlayerSettings player;
};

struct AutoplayOutcome {
    int index = 0;
    unsigned seed = 0;
    // Win, Loose, PreLoose (moves or time ran out), Stuck (no shot lands anywhere) or None (out
    // of frames).
    std::string result;
    bool won = false;
    bool timed = false;
    int movesLeft = 0;
    int timeLeft = 0;
    int score = 0;
    int stars = 0;
    long long frames = 0;
    AutoPlayerStats stats;
};

// Plays level `index` of `levels` with the random source seeded by `seed`.
AutoplayOutcome AutoplayLevel(const std::shared_ptr<GameConstructSet>& levels, int index, unsigned seed,
                              const AutoplayRunSettings& settings = {});

}  // namespace qv
