#pragma once
// Starts the game: data folder, preference store, content, scenes, back end, frame loop.

#include <cstdint>
#include <string>

#include "app/services_session.h"
#include "platform/render_path.h"

namespace qv {

struct GameSessionOptions {
    std::string dataDir;          // empty: the default folder
    long long seed = -1;          // < 0: from the clock
    std::int64_t maxFrames = -1;  // < 0: until quit
    bool headless = false;
    int level = 0;                 // 1-based level to open; 0: the player's next level
    std::string screenshotPath;    // save one frame there
    double screenshotAfter = 1.0;  // seconds of game running
    double quitAfter = -1.0;       // seconds; < 0 runs until the window closes
    std::string playScript;        // simulator script played with real input events
    std::string uiScript;          // keys, clicks and screenshots played from the first frame
    std::int64_t benchFrames = 0;  // > 0: run that many frames, print frame statistics, quit
    bool colorBlindSymbols = false;
    bool sound = true;
    RenderPath renderPath = RenderPath::Auto;
    ServicesOptions services;  // advertising and analytics
};

int RunGameSession(const GameSessionOptions& opts);

}  // namespace qv
