#pragma once
// The how-to-play hints of the first three levels: a small panel above the launcher with a
// picture and one line of text, gone after the first shot or a few seconds.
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
    void OnDestroy() override;

private:
    void HideAfterFirstShot(BubblesShooter& shooter);
    Routine HideLater();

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

}  // namespace qv
