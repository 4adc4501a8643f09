#pragma once
// Pieces every scene of the game is assembled from: the profile with its life timers, a camera,
// the pointer routing, a full-screen picture, round and wide buttons, the settings button, the
// menu scenes' windows, and scene changes through the loading window.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace qv {

class Button;
class Canvas;
class GameConstructSet;
class GameObject;
class GuiController;
class MatchPlayer;
class Runtime;
class UIText;
struct GameScenesOptions;
struct LevelWindowContext;

// The scene's profile, with lives refilling one every 20 minutes up to five, also while the game
// is closed, and the infinite-life countdown. Made before anything that reads the profile.
MatchPlayer* AddPlayerProfile(Runtime& rt, std::shared_ptr<GameConstructSet> levels, bool saveData = true);
void AddSceneCamera(Runtime& rt, float viewHalfHeight = 5.0f);
// What the title, the map and the last scene start with: camera, profile, the program's sound
// manager, the event system and Enter for the marked buttons.
MatchPlayer* AddMenuSceneBasics(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels,
                                const GameScenesOptions& options);
// The scene's music (the game's one loop, started or carried on) and, when named, a clip played as
// the scene starts. Nothing without the game's sounds.
void AddSceneSounds(Runtime& rt, const GameScenesOptions& options, const std::string& startClip = "");
// Whether this scene shows the advertising banner (the bottom strip): only where it covers no
// control. Every scene says so, since the banner outlives the scene that showed it.
void SetSceneBanner(Runtime& rt, bool show);
// The interface's event system with the touch bridge, once per scene.
void AddEventSystem(Runtime& rt);
// A picture stretched over the canvas, behind what comes after it.
void AddBackdrop(Runtime& rt, Canvas& canvas, const std::string& sprite);

Button* AddPictureButton(Runtime& rt, GameObject& parent, const std::string& name, const std::string& label,
                         const std::string& sprite, Vector2 size, Vector2 anchor, Vector2 position,
                         float fontSize = 0.0f);
UIText* AddLabel(Runtime& rt, GameObject& parent, const std::string& name, const std::string& text,
                 float fontSize, Vector2 anchor, Vector2 position, Vector2 size, bool bold = false);
// Opens the settings window, one at a time (a second call while it is open does nothing).
std::function<void()> SettingsOpener(Runtime& rt, const GameScenesOptions& options);
// A round gear button at this corner offset that opens the settings window, one at a time. Returns
// what the button calls, for other ways to the same window (the pause window's Settings).
std::function<void()> AddSettingsButton(Runtime& rt, Canvas& canvas, const GameScenesOptions& options,
                                        Vector2 anchor, Vector2 position);

// A scene's preparation that paints these pictures ahead, one group a frame, so the loading
// window's bar moves while they are painted and the scene opens without a stop.
std::vector<std::function<void()>> PaintAhead(std::vector<std::vector<std::string>> groups);

// Loads a scene through the loading window when the shell is there, else at once.
std::function<void(int buildIndex)> SceneLoadFunction(Runtime& rt);

// The windows of the start, map and last scenes: the message window, the life shop and the coin
// shop, on a canvas of their own above the scene.
GuiController* AddMenuWindows(Runtime& rt, const std::shared_ptr<LevelWindowContext>& context);

}  // namespace qv
