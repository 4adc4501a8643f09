#pragma once
// A script of screen-level input for the window: keys, clicks and waits played from the first frame
// on, whatever the scene, so a test can walk through the title, the map and the windows the way a
// player does. A JSON array of one-key objects:
//   {"wait": seconds}        let the game run
//   {"key": "Enter"}         press and release a key (Enter, Escape, Space, Left, Right, Up, Down, P)
//   {"waitKey": "Enter"}     wait until the key would press a button (a window has opened, a scene
//                            has loaded), at most a minute
//   {"press": "Enter"}       waitKey, then key: scripts that do not depend on how fast frames are
//   {"waitObject": "Name"}   wait until an active object of that name exists (a window that opens
//                            by itself, such as "DailyRewardWindow"), at most a minute
//   {"click": [x, y]}        press and release the pointer at that share of the screen (0..1, from
//                            the top-left corner)
//   {"screenshot": "a.png"}  save the frame as PNG
//   {"quit": true}           close the game

#include <functional>
#include <string>
#include <vector>

#include "levelplay/data/load_result.h"
#include "platform/input.h"
#include "platform/math.h"

namespace qv {

class Runtime;

struct UiAction {
    enum class Kind { Wait, Key, WaitKey, Press, WaitObject, Click, Screenshot, Quit };
    Kind kind = Kind::Wait;
    float seconds = 0.0f;
    Key key = Key::Enter;
    Vector2 share;
    std::string path;
};

LoadResult<std::vector<UiAction>> ParseUiScript(const std::string& text, const std::string& fileName);
LoadResult<std::vector<UiAction>> LoadUiScriptFile(const std::string& path);

class UiScriptDriver {
public:
    struct Sinks {
        std::function<void(bool down, Vector2 screen)> pointer;
        std::function<void(Key key, bool down)> key;
        // Returns false with a message when the picture could not be saved.
        std::function<bool(const std::string& path)> screenshot;
    };
    UiScriptDriver(Runtime& rt, std::vector<UiAction> actions, Sinks sinks);

    // Before each frame. Returns false once every action has been played.
    bool Feed();
    // A screenshot could not be saved, or a key or object never became ready.
    bool Failed() const { return failed_; }

    static constexpr double kWaitReadySeconds = 60.0;

private:
    Runtime& rt_;
    std::vector<UiAction> actions_;
    Sinks sinks_;
    std::size_t next_ = 0;
    double waitUntil_ = -1.0;
    double waitReadySince_ = -1.0;
    bool keyHeld_ = false;
    Key heldKey_ = Key::Enter;
    bool pointerHeld_ = false;
    Vector2 pointerAt_;
    bool failed_ = false;
};

}  // namespace qv
