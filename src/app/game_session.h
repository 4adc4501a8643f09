#pragma once
// Starts the game: data folder, preference store, scenes, back end, frame loop.

#include <cstdint>
#include <string>

namespace qv {

struct GameSessionOptions {
    std::string dataDir;         // empty: the default folder
    long long seed = -1;         // < 0: from the clock
    std::int64_t maxFrames = -1;  // < 0: until quit
    bool headless = false;
};

int RunGameSession(const GameSessionOptions& opts);

}  // namespace qv
