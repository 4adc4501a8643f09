#pragma once
// The how-to-play hints of the first three levels: a small panel above the launcher with a
// picture and a line of text, gone after the first shot or a few seconds. A keyboard player (whose
// latest press was a key) reads the keyboard's version, naming the keys the player has chosen.
//
// The level scene calls, once its head-up display canvas exists:
//     AddLevelHints(rt, *hud.canvas);
// On levels without a hint the panel is built hidden and stays so.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

namespace qv {

class BubblesShooter;
class Canvas;
class GameObject;
class KeyBindings;
class Runtime;
class UIText;

// Hides the hint after the player's first shot, or after it has been in view (no window over
// it) for showSeconds of game time.
class LevelHint final : public Component {
public:
    float showSeconds = 8.0f;
    // The text of each level, by level number.
    std::vector<std::string> texts;
    Ref<UIText> caption;

    void Hide();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HideAfterFirstShot(BubblesShooter& shooter);
    Routine HideLater();
    // Writes the pointer's or the keyboard's text when the player's device or keys changed.
    void ShowText();

    bool shownForKeys_ = false;
    int shownKeysVersion_ = -1;

    EventToken shotToken_ = 0;
    Ref<Component> launcher_;
};

struct LevelHintsSettings {
    // Canvas units above the bottom edge of the canvas (the launcher sits just beneath).
    float height = 330.0f;
    float showSeconds = 8.0f;
};

// The hint object (a child of the canvas's object).
GameObject& AddLevelHints(Runtime& rt, Canvas& canvas, LevelHintsSettings settings = {});

// The text shown on the level, empty on levels without a hint.
std::string LevelHintText(int level);
// The same for a keyboard player, with the names of the keys as they are bound now.
std::string KeyboardHintText(int level, const KeyBindings& keys);

}  // namespace qv
