#pragma once
// Marks an effect object as animated: it plays for `duration` seconds, then reports its end. The
// renderer may scale or fade it over that time; the logic only needs the end.

#include "platform/component.h"

namespace qv {

class EffectAnimation final : public Component {
public:
    float duration = 0.5f;
};

}  // namespace qv
