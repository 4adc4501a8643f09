#include "progression/map/progress_captions.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/profile/match_player.h"

namespace qv {

SpritePtr StarsSprite(int stars, const SpritePtr& one, const SpritePtr& two, const SpritePtr& three) {
    switch (stars) {
        case 1: return one;
        case 2: return two;
        case 3: return three;
        default: return nullptr;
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
        ++Level;
        const int s = MatchPlayer::GetLevelStars(i);
        Log::Debug(" Level ", Level, " Stars ", s, "Vredonst od I:", i);
        if (Level != i) continue;
        SpritePtr sprite = StarsSprite(s, OneStar, TwoStars, ThreeStars);
        if (UIImage* image = NoStars.Get(); image && sprite) image->sprite = sprite;
    }
    StartRoutine(WaitForProfile());
}

Routine SetStarImage::WaitForProfile() {
    while (!MatchPlayer::Instance()) co_await WaitForEndOfFrame{};
    nextLevel = MatchPlayer::Instance()->TopPassedLevel() + 1;
    if (UIText* caption = levelNumber.Get()) caption->text = prefix + std::to_string(nextLevel + 1);
}

void SetActiveByLevelRange::Start() { StartRoutine(WaitForProfile()); }

Routine SetActiveByLevelRange::WaitForProfile() {
    while (!MatchPlayer::Instance()) co_await WaitForEndOfFrame{};
    const int top = MatchPlayer::Instance()->TopPassedLevel();
    if (GameObject* element = controlledElement.Get()) element->SetActive(minLevel <= top && top <= maxLevel);
}

}  // namespace qv
