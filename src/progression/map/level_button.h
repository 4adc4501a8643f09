#pragma once
// One level's button on the map: its number, up to three stars, and a lock picture that shows the
// "play me" look on the next level and a padlock on the levels beyond it.

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

namespace qv {

class Button;
class UIImage;
class UIText;

class LevelButton final : public Component {
public:
    Ref<UIImage> LeftStar;
    Ref<UIImage> MiddleStar;
    Ref<UIImage> RightStar;
    // With it the three stars are always shown on a passed level and the earned ones take it;
    // without it only the earned stars are shown.
    SpritePtr fullStar;
    SpritePtr ActiveButtonSprite;
    SpritePtr LockedButtonSprite;
    Ref<UIImage> lockImage;
    Ref<Button> button;
    Ref<UIText> numberText;
    // Passed or active: the button may be clicked.
    bool Interactable = false;

    void SetActive(bool active, int activeStarsCount, bool isPassed);
};

}  // namespace qv
