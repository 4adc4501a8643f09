#pragma once
// The charge of a game character and the ball it throws: falling bubbles of the charge colours
// add to Force; reaching FullForce throws the ball and empties the charge in the same step.

#include <vector>

#include "platform/event.h"
#include "platform/template.h"

namespace qv {

class CharacterBall {
public:
    std::vector<int> forceBallIDs;
    int FullForce = 20;
    // The ball created in the launcher; it carries one of the booster behaviours.
    Template ballTemplate;

    int Force() const { return force_; }
    void SetForce(int count);
    void AddForce(int count);
    void ActivateBall();

    // The charge changed: force, fullForce.
    Event<int, int> ChangeForceEvent;
    Event<CharacterBall*> ActivateEvent;

private:
    int force_ = 0;
};

}  // namespace qv
