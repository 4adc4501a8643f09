#pragma once
// The window before play: the level number, the mission, the target's picture and count, the limit
// (moves, or the time on timed levels) and the level's character, which the player may switch
// between the available ones.

#include <memory>
#include <vector>

#include "platform/object_ref.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/windows/level_window_context.h"

namespace qv {

class Button;
class GUIObjectTargetHelper;
class RectTransform;
class UIImage;
class UIText;

class MissionWindowController final : public PopUpsController {
public:
    std::shared_ptr<LevelWindowContext> context;
    Ref<UIText> descriptionText;
    Ref<UIImage> characterImage;
    Ref<GameObject> TimeLevelGO;
    Ref<UIText> timeLimitText;
    Ref<GameObject> MovesLevelGO;
    Ref<UIText> movesLimitText;
    Ref<UIImage> targetImage;
    Ref<GUIObjectTargetHelper> targetCounter;
    // The mission, target and limit rows, raised by goalRaise where no character is shown.
    Ref<RectTransform> goalGroup;
    float goalRaise = 50.0f;
    Ref<UIText> levelNumberText;
    Ref<Button> nextButton;
    Ref<Button> prevButton;
    std::vector<MissionCharacter> characters;
    int currentCharacter = -1;

    void RefreshWindow() override;
    void Play_Click();
    void Cancel_Click();
    void UpdateCharacter();
    void NextCharacter();
    void PrevCharacter();

private:
    // The level's target, its picture and count, once the win controller has chosen it.
    void ShowTarget();
};

}  // namespace qv
