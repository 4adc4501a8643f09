/*
 * Shows a level target's counts as text and shows or hides its own object with the target's
 * activity. A caller stores a target and an optional owner; InitStart then drops the old
 * subscriptions, adds new ones and pushes the present state through the same two handlers the
 * events use. The owner's reference guards the plain target pointer: once the owner is gone, the
 * target counts as gone too.
 */
#include "presentation/hud/gui_object_target_helper.h"

#include <algorithm>

#include "levelplay/result/game_target.h"
#include "platform/game_object.h"
#include "platform/text_renderer.h"
#include "platform/ui/ui_text.h"

namespace qv {

// Only stores the pair; events still come from the previous target until InitStart runs. hasOwner_
// tells an owner that has since gone from no owner at all.
void GUIObjectTargetHelper::SetGameTarget(GameTarget* target, Object* owner) {
    gameTarget = target;
    owner_ = owner;
    hasOwner_ = owner != nullptr;
}

GameTarget* GUIObjectTargetHelper::GameTargetShown() const {
    if (hasOwner_ && !owner_) return nullptr;
    return gameTarget;
}

void GUIObjectTargetHelper::InitStart() {
    Unfollow();
    GameTarget* target = GameTargetShown();
    if (!target) return;
    countToken_ = target->ChangeCountEvent.Add([this](int c, int t) { ChangeCountEventHandler(c, t); });
    activateToken_ = target->ActivateTargetEvent.Add([this](bool a) { ActivateEventHandler(a); });
    followed_ = target;
    // Kept as it was at subscription, since SetGameTarget may replace owner_ before Unfollow has
    // to know whether the old target still lives.
    followedOwner_ = owner_;
    followedHasOwner_ = hasOwner_;
    ActivateEventHandler(target->IsActive());
    ChangeCountEventHandler(target->CurrentCount(), target->TargetCount());
}

void GUIObjectTargetHelper::Unfollow() {
    // With its owner gone the target may be freed memory, so its events are left alone and only
    // the pointer is dropped.
    if (followed_ && (!followedHasOwner_ || followedOwner_)) {
        followed_->ChangeCountEvent.Remove(countToken_);
        followed_->ActivateTargetEvent.Remove(activateToken_);
    }
    followed_ = nullptr;
    followedOwner_.Reset();
}

void GUIObjectTargetHelper::ActivateEventHandler(bool active) {
    gameObject().SetActive(active);
}

void GUIObjectTargetHelper::ChangeCountEventHandler(int current, int target) {
    SetText(CountOutput(current, target));
    // Compared before the fields are written, so a listener of these two events that reads CCount
    // or TCount still gets the old values. Both fields start at -1, so a first count of 0 is
    // reported too.
    if (target != tCount) ChangeTargetCount.Invoke(target);
    if (current != cCount) ChangeCurrentCount.Invoke(current);
    cCount = current;
    tCount = target;
    ChangeCount.Invoke(current, target);
}

std::string GUIObjectTargetHelper::CountOutput(int current, int target) const {
    switch (outputTextType) {
        case OutputTargetText::CurrentSepTargetCount:
            // A target of nothing to count shows only its picture: "0/0" reads as a fault.
            if (target <= 0) return "";
            // The current count is capped: 7 of 5 reads "5/5".
            return std::to_string(std::min(current, target)) + textSeparator + std::to_string(target);
        case OutputTargetText::CurrentCount:
            return std::to_string(current);
        case OutputTargetText::TargetCount:
            return std::to_string(target);
        case OutputTargetText::TargetMinusCurrentCount:
            // Wide arithmetic: the difference of two extreme counts does not fit an int.
            return std::to_string(std::max<long long>(0, static_cast<long long>(target) - current));
        case OutputTargetText::None:
            break;
    }
    return "";
}

void GUIObjectTargetHelper::SetText(const std::string& text) {
    if (UIText* t = countText.Get()) t->text = text;
    if (TextRenderer* m = countTextMesh.Get()) m->text = text;
}

}  // namespace qv
