// Booster and character balls: they take the current slot for one shot while the ordinary bubble
// waits hidden, and a tap on a launcher ball cancels a booster and swaps.

#include <utility>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "shooting/launcher/launcher_motion.h"
#include "toolkit/tween/simple_tween.h"
#include "toolkit/tween/tween_ext.h"

namespace qv {

void BubblesShooter::ShootBubbleClickEventHandler() {
    if (DeActivateActiveBooster) {
        DeActivateActiveBooster();
    } else if (hiddenShootBubble_) {
        BoosterDeActivateEventHandler();
    }
    Swap(nullptr);
}

void BubblesShooter::DestroyHiddenShootBubble() {
    if (ShootBubble* h = hiddenShootBubble_.Get()) GetRuntime().DestroyImmediate(&h->gameObject());
    hiddenShootBubble_.Reset();
}

// The ordinary bubble waits hidden; a special ball already standing in for it is replaced.
void BubblesShooter::HideOrDropCurrent() {
    ShootBubble* current = shootBubble_.Get();
    if (hiddenShootBubble_) {
        if (current) GetRuntime().DestroyImmediate(&current->gameObject());
    } else if (current) {
        current->gameObject().SetActive(false);
        hiddenShootBubble_ = current;
    }
    shootBubble_.Reset();
}

void BubblesShooter::BoosterActivateEventHandler(const Template& ballTemplate) {
    ShootBubble* current = shootBubble_.Get();
    if (current && current == characterBall_.Get()) {
        // The character's ball was earned: it waits beside the booster ball, not destroyed, and
        // comes back when the booster is put back or spent.
        current->gameObject().SetActive(false);
        setAsideCharacterBall_ = current;
        shootBubble_.Reset();
    } else {
        HideOrDropCurrent();
    }
    shootBubble_ = InstantiateShootBubbleBooster(ballTemplate, AnchorPosition(bubblePosition));
}

void BubblesShooter::BoosterDeActivateEventHandler() {
    // Only a special ball goes: an ordinary current bubble (no booster loaded) is never dropped.
    ShootBubble* current = shootBubble_.Get();
    if (current && hiddenShootBubble_) {
        GetRuntime().DestroyImmediate(&current->gameObject());
        shootBubble_.Reset();
    }
    if (ShootBubble* aside = setAsideCharacterBall_.Get()) {
        // The ordinary bubble stays hidden behind the character's ball.
        shootBubble_ = aside;
        aside->gameObject().SetActive(true);
        setAsideCharacterBall_.Reset();
        return;
    }
    if (ShootBubble* hidden = hiddenShootBubble_.Get()) {
        shootBubble_ = hidden;
        hidden->gameObject().SetActive(true);
    }
    hiddenShootBubble_.Reset();
}

ShootBubble* BubblesShooter::characterBall() const {
    if (ShootBubble* aside = setAsideCharacterBall_.Get()) return aside;
    ShootBubble* ball = characterBall_.Get();
    return ball && (ball == shootBubble_.Get() || ball == shootBubbleNext_.Get()) ? ball : nullptr;
}

bool BubblesShooter::LoadCharacterBall() {
    if (setAsideCharacterBall_) {
        if (DeActivateActiveBooster) {
            DeActivateActiveBooster();
        } else {
            BoosterDeActivateEventHandler();
        }
        return shootBubble_ && shootBubble_.Get() == characterBall_.Get();
    }
    ShootBubble* ball = characterBall_.Get();
    if (!ball || ball != shootBubbleNext_.Get()) return false;
    ShootBubbleClickEventHandler();
    return true;
}

void BubblesShooter::CharacterBallActivateEventHandler(const CharacterBallThrow& characterBall) {
    StartRoutine(CharacterBallRoutine(characterBall));
}

Routine BubblesShooter::CharacterBallRoutine(CharacterBallThrow characterBall) {
    while (!shootBubble_) co_await NextFrame{};
    HideOrDropCurrent();
    ShootBubble* ball = InstantiateCharacterBall(characterBall.ball, characterBall.tBall);
    shootBubble_ = ball;
    characterBall_ = ball;
    if (!ball) co_return;
    GameObject* g = &ball->gameObject();
    const Vector3 h = g->LocalScale();
    const Vector3 target = scale;
    Ref<GameObject> gRef(g);
    Ref<BubblesShooter> self(this);
    TweenExt::DelayAction(g, characterBall.ballFlyDelay, [gRef, self] {
        if (gRef && self) gRef->SetParent(&self->gameObject(), true);
    });
    SimpleTween::Move(g, g->Position(), AnchorPosition(bubblePosition), characterBall.ballFlyTime)
        .SetEase(characterBall.flyEase)
        .SetDelay(characterBall.ballFlyDelay);
    SimpleTween::Value(g, 0.0f, 1.0f, characterBall.ballFlyTime)
        .SetEase(EaseAnim::EaseOutCirc)
        .SetDelay(0.15f)
        .SetOnUpdate([gRef, h, target](float t) { LauncherMotion::LerpScale(gRef.Get(), h, target, t); });
}

}  // namespace qv
