/*
 * Reads the current level once, at start, and picks or swaps a picture by it.
 */
#include "presentation/effects/level_hints.h"

#include "platform/game_object.h"
#include "platform/ui/ui_image.h"
#include "progression/profile/match_player.h"

namespace qv {

void Tutorial::Start() {
    const int level = MatchPlayer::CurrentLevel();
    const SpritePtr pictures[kHintLevels] = {image1, image2, image3};
    // Levels count from 0: level 0 takes image1, level 2 takes image3, and level 3 hides the hint.
    if (level >= 0 && level < kHintLevels) {
        if (UIImage* d = Default.Get()) d->sprite = pictures[level];
    } else if (GameObject* hint = image.Get()) {
        hint->SetActive(false);
    }
}

void Tutorial::Test() {
    if (GameObject* hint = image.Get()) hint->SetActive(!hint->ActiveSelf());
}

void colorSet::Start() {
    const int level = MatchPlayer::CurrentLevel();
    // The last level is included, so 0 to 3 get the new picture.
    if (level < 0 || level > kLastLevel) return;
    if (UIImage* old = oldImage.Get()) old->sprite = newImage;
}

}  // namespace qv
