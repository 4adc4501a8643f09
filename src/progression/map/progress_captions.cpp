/*
 * Puts stored progress into captions, star pictures and an element's visibility. Star counts and
 * the current level are read straight from MatchPlayer's static functions, while whatever depends
 * on the top passed level waits in WhenReady for the profile. StarsSprite maps a count to a
 * picture, and its callers take nullptr as "keep the present one".
 */
#include "progression/map/progress_captions.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/profile/match_player.h"

namespace qv {

SpritePtr StarsSprite(int stars, const SpritePtr& one, const SpritePtr& two, const SpritePtr& three) {
    switch (stars) {
        case 1:
            return one;
        case 2:
            return two;
        case 3:
            return three;
        default:
            return nullptr;
    }
}

void CurrentLevelText::Update() {
    if (UIText* t = _title.Get()) t->text = prefix + std::to_string(MatchPlayer::CurrentLevel() + 1);
}

void SetStarsCountImage::Start() {
    if (LevelSelected < 0 || LevelSelected >= kLevelLimit) return;
    SpritePtr s = StarsSprite(MatchPlayer::GetLevelStars(LevelSelected), OneStar, TwoStars, ThreeStars);
    if (UIImage* image = NoStars.Get(); image && s) image->sprite = s;
}

void SetStarImage::Start() {
    for (int i = 0; i < kLevelLimit; ++i) {
        // Level and i both rise by one per step, so their difference never changes: from -1 they
        // match at every step, from any other start at none. A later level without stars yields
        // nullptr and keeps the earlier picture.
        ++Level;
        const int s = MatchPlayer::GetLevelStars(i);
        Log::Debug(" Level ", Level, " Stars ", s, "Vredonst od I:", i);
        if (Level != i) continue;
        SpritePtr sprite = StarsSprite(s, OneStar, TwoStars, ThreeStars);
        if (UIImage* image = NoStars.Get(); image && sprite) image->sprite = sprite;
    }
    GetRuntime().Services().WhenReady<MatchPlayer>(*this, [this](MatchPlayer& p) { ShowNextLevel(p); });
}

void SetStarImage::ShowNextLevel(const MatchPlayer& profile) {
    nextLevel = profile.TopPassedLevel() + 1;
    if (UIText* caption = levelNumber.Get()) caption->text = prefix + std::to_string(nextLevel + 1);
}

void SetActiveByLevelRange::Start() {
    GetRuntime().Services().WhenReady<MatchPlayer>(*this, [this](MatchPlayer& p) { Apply(p); });
}

void SetActiveByLevelRange::Apply(const MatchPlayer& profile) {
    const int top = profile.TopPassedLevel();
    // Both bounds are inclusive and compared with a level index: with 0 and 19, a top of 19 shows
    // the element and 20 hides it.
    if (GameObject* element = controlledElement.Get()) element->SetActive(minLevel <= top && top <= maxLevel);
}

}  // namespace qv
