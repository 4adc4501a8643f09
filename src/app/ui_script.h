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
//   {"waitGone": "Name"}     wait until no active object has that name (a window has closed)
//   {"pressWhile": "Name"}   press Enter each time it would press a button, until no active object
//                            has that name (the pages of "TutorialCard", however many)
//   {"waitStill": "Name"}    wait until that object is shown and nothing in it has moved, grown or
//                            appeared for a few frames (a window's stars have flown into their
//                            slots); turning in place counts as still
//   {"waitScene": "map"}     wait until that scene is the one shown, its load over and the loading
//                            window gone
//   {"waitLevel": "ready"}   wait until the level in play takes a shot: its bubble in the slot and
//                            no window up
//   {"waitLevel": "played"}  wait until the level script (--play-script) has played every action and
//                            nothing moves on the board any more (also when the level is decided,
//                            before its window opens)
//   {"waitResize": true}     wait until the game area has changed size since the last key or click
//   {"click": [x, y]}        press and release the pointer at that share of the screen (0..1, from
//                            the top-left corner)
//   {"screenshot": "a.png"}  save the frame as PNG
//   {"quit": true}           close the game
// Each waitX gives up after a minute of play, marks the run failed and goes on. Only "wait" counts
// seconds; a script that waits for what it needs instead holds on a slow machine as on a fast one.

#include <functional>
#include <string>
#include <vector>

#include "levelplay/data/load_result.h"
#include "platform/input.h"
#include "platform/math.h"

namespace qv {

class GameObject;
class Runtime;

struct UiAction {
    enum class Kind {
        Wait,
        Key,
        WaitKey,
        Press,
        WaitObject,
        WaitGone,
        PressWhile,
        WaitStill,
        WaitScene,
        WaitLevel,
        WaitResize,
        Click,
        Screenshot,
        Quit
    };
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
        // Whether the level script has played every action (for waitLevel "played").
        std::function<bool()> levelScriptPlayed;
    };
    UiScriptDriver(Runtime& rt, std::vector<UiAction> actions, Sinks sinks);

    // Before each frame. Returns false once every action has been played.
    bool Feed();
    // A screenshot could not be saved, or a key or object never became ready.
    bool Failed() const { return failed_; }
    // Every action has been played.
    bool Finished() const { return next_ >= actions_.size(); }
    // The action the script is at, as the script names it ("[3] waitScene \"map\""), for a report.
    std::string Position() const;
    // Once the game has stopped: true when every action was played and ready in time; otherwise
    // says on standard error what went wrong (a run that stopped part-way through its script
    // reproduced nothing) and returns false.
    bool PlayedThrough(const char* program) const;

    static constexpr double kWaitReadySeconds = 60.0;
    // Frames in a row without a change that make an object still.
    static constexpr int kStillFrames = 3;

private:
    // Whether what a waiting action waits for has come about.
    bool Ready(const UiAction& a);
    // Presses the key for one frame (and notes the game area's size, for waitResize).
    void SendKey(Key key);
    // What waitStill compares from one frame to the next.
    std::vector<float> StillnessOf(const GameObject& root) const;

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
    // The game area's size at the latest key or click (waitResize).
    Vector2 sizeAtInput_;
    // waitStill: the last frame's picture of the object and for how many frames it has held.
    std::vector<float> lastStillness_;
    int stillFrames_ = 0;
    bool failed_ = false;
};

}  // namespace qv
