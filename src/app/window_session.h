#pragma once
// A window with a small demo scene (background, rows of bubbles, walls, texts, music), to try the
// window back end and the art. Click a bubble to pop it.

#include <string>

namespace qv {

struct WindowSessionOptions {
    int width = 540;
    int height = 960;
    float frameRate = 35.0f;
    bool fullscreen = false;
    bool colorBlindSymbols = false;
    bool sound = true;
    int backgroundTheme = 0;
    bool artSheet = false;         // every picture of the game side by side instead of the demo board
    std::string screenshotPath;    // empty: no screenshot
    double screenshotAfter = 1.0;  // seconds of real time
    double quitAfter = -1.0;       // seconds; < 0 runs until the window closes
};

// Returns the exit status: 0 success, 1 when the window or the screenshot fails.
int RunWindowSession(const WindowSessionOptions& opts);

}  // namespace qv
