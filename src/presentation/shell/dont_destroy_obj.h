#pragma once
// Marks its object (its whole tree, from the root) to survive scene changes.

#include "platform/component.h"

namespace qv {

class DontDestroyObj final : public Component {
protected:
    void Awake() override;
};

}  // namespace qv
