#pragma once
// Free the climbing creature: met as soon as a path search finds it a way into the service rows,
// before it has walked there. Works without a creature in the scene (never met then).

#include "levelplay/result/game_target.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;
class IRaiseObject;

class RaiseObjectTarget final : public GameTarget {
public:
    using GameTarget::GameTarget;

    bool Achieved() const override;
    void ActivateTarget(bool activate, int targetCount, GameBoard* gameBoard) override;
    void CheckTargetResult() override;

    // The scene's creature, or nullptr when it has none or it was destroyed.
    IRaiseObject* RaiseObject() const;

private:
    // The creature's object, held weakly: the target outlives a scene's objects.
    Ref<GameObject> raiseObject_;
};

}  // namespace qv
