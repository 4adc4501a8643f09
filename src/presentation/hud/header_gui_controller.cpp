/*
 * Keeps the score counter, the fill strip and the star slots in step with the profile. Start sets
 * up the target counters, shows the present values once and then subscribes, so later events go
 * through the same methods as the first refresh. A score change starts its tweens anew from what
 * is shown now. Stars go by count: slots above it are emptied, and slots up to it are filled, the
 * second and third after a delay.
 */
#include "presentation/hud/header_gui_controller.h"

#include <cmath>
#include <string>

#include "levelplay/board/game_board.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/control_activity.h"
#include "presentation/hud/gui_object_target_helper.h"
#include "presentation/hud/p_slider.h"
#include "progression/profile/match_player.h"
#include "toolkit/tween/simple_tween.h"
#include "toolkit/tween/tween_ext.h"

namespace qv {

HeaderGUIController* HeaderGUIController::Instance() {
    return CurrentService<HeaderGUIController>();
}

// A newer display replaces the older one.
void HeaderGUIController::Awake() {
    if (HeaderGUIController* older = GetRuntime().Find<HeaderGUIController>(); older && older != this)
        GetRuntime().Destroy(&older->gameObject());
    // Registered after the search: done earlier, Find would return this header and the older one
    // would stay.
    GetRuntime().Set(this);
}

void HeaderGUIController::Start() {
    for (auto* helper : gameObject().GetComponentsInChildren<GUIObjectTargetHelper>(true))
        helper->InitStart();
    // In edit mode the header hides and leaves before it subscribes, so followed_ stays empty and
    // OnDestroy has nothing to remove.
    if (GameBoard::GMode() == GameMode::Edit) {
        gameObject().SetActive(false);
        return;
    }
    MatchPlayer* p = Profile();
    if (!p) return;
    Refresh();
    // Remembered for OnDestroy, because Profile() may answer with another object by then, and the
    // tokens belong to this one.
    followed_ = p;
    scoreToken_ =
        p->ChangeScoreEvent.Add([this](int score, int average) { RefreshScoreStrip(score, average); });
    starsToken_ = p->ChangeStarsEvent.Add([this](int count) { RefreshStars(count); });
}

void HeaderGUIController::OnDestroy() {
    if (MatchPlayer* p = followed_.Get()) {
        p->ChangeScoreEvent.Remove(scoreToken_);
        p->ChangeStarsEvent.Remove(starsToken_);
    }
}

MatchPlayer* HeaderGUIController::Profile() const {
    return player ? player.Get() : MatchPlayer::Instance();
}

void HeaderGUIController::Refresh() {
    MatchPlayer* p = Profile();
    if (!p) return;
    SetStars(p->StarCount());
    RefreshScoreStrip(p->LevelScore(), p->AverageScore());
}

void HeaderGUIController::SetControlActivity(bool active) {
    SetButtonsInteractable(gameObject(), active);
}

void HeaderGUIController::RefreshScoreStrip(int score, int averageScore) {
    if (UIText* counter = ScoreCount.Get()) {
        GameObject* g = &counter->gameObject();
        // Stops the count still running, so that two tweens do not write the text in turns. The
        // new one starts from oldCount, the last number shown: a count from 100 to 200 interrupted
        // at 150 goes on from 150.
        SimpleTween::Cancel(g, false);
        Ref<UIText> text = counter;
        // The tween outlives a header left mid-count (the scene changed): it checks the header too.
        Ref<HeaderGUIController> self(this);
        SimpleTween::Value(g, static_cast<float>(oldCount), static_cast<float>(score), kCounterTime)
            .SetOnUpdate([self, text](float v) {
                if (!self) return;
                self->oldCount = static_cast<int>(std::trunc(v));
                if (text) text->text = std::to_string(self->oldCount);
            });
    }
    if (PSlider* strip = ScoreSlider.Get()) {
        GameObject* g = &strip->gameObject();
        SimpleTween::Cancel(g, false);
        // A score of 450 against an average of 600 fills 0.75. An average below 1 gives an empty
        // strip instead of a division by zero, and a score above the average gives more than 1.
        const float target =
            averageScore >= 1 ? static_cast<float>(score) / static_cast<float>(averageScore) : 0.0f;
        Ref<PSlider> ref = strip;
        SimpleTween::Value(g, strip->FillAmount(), target, kStripTime)
            .SetEase(EaseAnim::EaseOutCubic)
            .SetOnUpdate([ref](float v) {
                if (ref) ref->SetFillAmount(v);
            });
    }
}

// Slots count from 1; a number other than 1 or 2 gives the third.
Ref<GameObject>* HeaderGUIController::FullStarOf(int slot) {
    return slot == 1 ? &fullStar_1 : slot == 2 ? &fullStar_2 : &fullStar_3;
}

GameObject* HeaderGUIController::SlotOf(int slot) const {
    return (slot == 1 ? star1 : slot == 2 ? star2 : star3).Get();
}

// Works from the count alone, so a repeated call leaves the stars already there as they are. A
// fall from 3 to 1 removes the second and third star and keeps the first.
void HeaderGUIController::SetStars(int count) {
    for (int k = 1; k <= 3; ++k) {
        if (count >= k) continue;
        // A star still waiting for its delay would otherwise appear after the count fell.
        if (GameObject* slot = SlotOf(k)) SimpleTween::Cancel(slot, false);
        if (GameObject* star = FullStarOf(k)->Get()) GetRuntime().DestroyImmediate(star);
        // Cleared so that a later rise finds the slot empty and fills it again.
        FullStarOf(k)->Reset();
    }
    if (count >= 1 && !fullStar_1 && star1) CreateFullStar(1);
    Ref<HeaderGUIController> self = this;
    // Indexed by star number, so the loop below reads entries 2 and 3.
    const float delays[] = {0.0f, 0.0f, kStar2Delay, kStar3Delay};
    for (int k = 2; k <= 3; ++k) {
        GameObject* slot = SlotOf(k);
        if (count < k || *FullStarOf(k) || !slot) continue;
        // The delay is bound to the slot, the same object the first loop cancels on when the count
        // falls.
        TweenExt::DelayAction(slot, delays[k], [self, k] {
            if (self) self->CreateFullStar(k);
        });
    }
}

void HeaderGUIController::CreateFullStar(int k) {
    GameObject* slot = SlotOf(k);
    // Two quick calls may both have asked for this star.
    if (!slot || *FullStarOf(k)) return;
    GameObject* star = fullStar.Instantiate(slot);
    // The slot stays empty, so a later SetStars tries again.
    if (!star) return;
    // On the slot, at the slot's size.
    star->SetLocalPosition({});
    star->SetLocalRotationZ(0.0f);
    star->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* r = star->GetComponent<RectTransform>()) r->anchoredPosition = {};
    *FullStarOf(k) = star;
}

}  // namespace qv
