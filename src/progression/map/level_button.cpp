/*
 * Turns a level's state into its button's look: stars, lock picture and whether it can be clicked.
 * The map controller calls SetActive for each button while building, and the active one reports
 * itself back through MapController::ActiveButton, which the map then uses for scrolling and
 * decorations.
 */
#include "progression/map/level_button.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "progression/map/map_controller.h"

namespace qv {

namespace {

void ShowStar(const Ref<UIImage>& star, bool visible, const SpritePtr& sprite) {
    UIImage* image = star.Get();
    if (!image) return;
    image->gameObject().SetActive(visible);
    if (sprite) image->sprite = sprite;
}

}  // namespace

void LevelButton::SetActive(bool active, int activeStarsCount, bool isPassed) {
    const Ref<UIImage>* stars[] = {&LeftStar, &MiddleStar, &RightStar};
    for (int i = 0; i < 3; ++i) {
        // Stars fill from the left: a count of 2 earns i = 0 and 1, not 2. In the fullStar case an
        // unearned star passes nullptr, which makes ShowStar keep the picture it has.
        const bool earned = activeStarsCount >= i + 1;
        if (!fullStar) {
            ShowStar(*stars[i], isPassed && earned, nullptr);
        } else {
            ShowStar(*stars[i], isPassed, earned ? fullStar : nullptr);
        }
    }
    Interactable = active || isPassed;
    if (Button* b = button.Get()) b->interactable = Interactable;
    if (UIImage* lock = lockImage.Get()) {
        lock->gameObject().SetActive(!isPassed);
        lock->sprite = active ? ActiveButtonSprite : LockedButtonSprite;
    }
    if (active) {
        if (MapController* map = MapController::Instance()) map->ActiveButton = this;
    }
}

}  // namespace qv
