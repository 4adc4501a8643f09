/*
 * Connects falling bubbles to a charge, and the charge to a gauge and a throw. A fallen id found
 * among the ball's charge ids adds one to the force; the ball's change event then moves the mask,
 * and its activate event triggers the animation and passes the throw on to listeners. These steps
 * ask InPlay first, so the character ignores them below its level, while inactive or once the
 * level has ended for it.
 */
#include "shooting/character/game_character.h"

#include <algorithm>

#include "levelplay/board/board_services.h"
#include "levelplay/board/game_events.h"
#include "levelplay/board/level_context.h"
#include "platform/game_object.h"

namespace qv {

bool GameCharacter::Available() const {
    return LevelChoice::Current().currentLevel >= availableLevel;
}

bool GameCharacter::InPlay() const {
    return Available() && IsActiveAndEnabled() && !endLevel;
}

void GameCharacter::Activate(bool activate) {
    gameObject().SetActive(activate);
}

void GameCharacter::Start() {
    if (characterBall) {
        // Keeps the ball that was subscribed to, since the public characterBall may be replaced
        // before the handlers are removed.
        subscribedBall_ = characterBall;
        forceToken_ = characterBall->ChangeForceEvent.Add(
            [this](int force, int fullForce) { ChangeForceHandler(force, fullForce); });
        activateToken_ =
            characterBall->ActivateEvent.Add([this](CharacterBall* b) { ActivateBallHandler(b); });
        // Empties a charge set before the start; an already empty one raises no event.
        characterBall->SetForce(0);
    }
    fallToken_ = GameEvents::Current().CollectFallDownGridObjectEvent.Add(
        [this](int id) { CollectFallDownHandler(id); });
    if (!winController) return;
    // The win controller may go before this character at the end of the scene, so its handlers
    // hold a weak reference instead of being removed.
    Ref<GameCharacter> self(this);
    winController->LevelWinEvent.Add([self] {
        if (self) self->EndLevelHandler();
    });
    winController->LevelLooseEvent.Add([self] {
        if (self) self->EndLevelHandler();
    });
}

void GameCharacter::OnDestroy() {
    Unsubscribe();
}

void GameCharacter::Unsubscribe() {
    if (subscribedBall_) {
        subscribedBall_->ChangeForceEvent.Remove(forceToken_);
        subscribedBall_->ActivateEvent.Remove(activateToken_);
        subscribedBall_.reset();
    }
    GameEvents::Current().CollectFallDownGridObjectEvent.Remove(fallToken_);
    fallToken_ = 0;
}

void GameCharacter::AddForce(int count) {
    if (InPlay() && characterBall) characterBall->AddForce(count);
}

void GameCharacter::CollectFallDownHandler(int id) {
    if (!characterBall) return;
    const auto& ids = characterBall->forceBallIDs;
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) AddForce(1);
}

void GameCharacter::ChangeForceHandler(int force, int fullForce) {
    if (!InPlay() || !ballMask || !ballEmptyPosition || !ballFullPosition) return;
    // A force of 5 out of 20 puts the mask a quarter of the way; a full force of zero leaves it at
    // the empty position.
    const float t = fullForce > 0
                        ? std::clamp(static_cast<float>(force) / static_cast<float>(fullForce), 0.0f, 1.0f)
                        : 0.0f;
    const Vector3 from = ballEmptyPosition->Position();
    const Vector3 to = ballFullPosition->Position();
    ballMask->SetPosition(from + (to - from) * t);
}

void GameCharacter::ActivateBallHandler(CharacterBall* ball) {
    // The ball empties its charge after this event even when the throw is ignored here.
    if (!InPlay()) return;
    PlayReadyBall();
    CharacterBallActivateEvent.Invoke(this, ball, ballEmptyTransform.Get());
}

void GameCharacter::PlayReadyBall() {
    if (SetAnimatorTrigger) SetAnimatorTrigger(kReadyBallTrigger);
}

void GameCharacter::EndLevelHandler() {
    if (InPlay()) endLevel = true;
}

}  // namespace qv
