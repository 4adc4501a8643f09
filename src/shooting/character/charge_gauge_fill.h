#pragma once
// The visible part of a character's charge gauge. The character slides its gauge mask from the
// empty to the full position; this fill grows from the gauge's bottom edge by the same share, so
// the gauge reads empty at no charge and full when the ball is ready.

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;
class SpriteRenderer;

class ChargeGaugeFill final : public Component {
public:
    Ref<GameObject> mask;
    Ref<GameObject> emptyPosition;
    Ref<GameObject> fullPosition;
    Ref<SpriteRenderer> fill;
    // The gauge's size when full, in world units, and its bottom edge in the fill's parent.
    float width = 0.16f;
    float height = 0.7f;
    float bottom = -0.35f;

    // The share of the gauge the mask stands at now (0 empty, 1 full).
    float Share() const;

protected:
    void Update() override;
};

}  // namespace qv
