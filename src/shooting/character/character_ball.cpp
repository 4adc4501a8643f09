/*
 * Keeps a charge within its limits, announces changes and throws the ball when full.
 */
#include "shooting/character/character_ball.h"

#include <algorithm>

namespace qv {

void CharacterBall::SetForce(int count) {
    // Surplus is dropped: 19 plus 3 of 20 gives 20.
    const int f = std::clamp(count, 0, std::max(0, FullForce));
    if (f == force_) return;
    force_ = f;
    ChangeForceEvent.Invoke(f, FullForce);
    if (force_ >= FullForce) ActivateBall();
}

void CharacterBall::AddForce(int count) {
    SetForce(force_ + count);
}

void CharacterBall::ActivateBall() {
    ActivateEvent.Invoke(this);
    SetForce(0);
}

}  // namespace qv
