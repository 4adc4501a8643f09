#pragma once
// Free boosters on fixed levels: each start of level 4 gives a Rainbow, of level 9 a Line and of
// level 14 an Armagedon booster (0-based level numbers).

#include "platform/component.h"

namespace qv {

class Booster;

class BoosterAtLevel final : public Component {
public:
    static constexpr int kRainbowLevel = 4;
    static constexpr int kLineLevel = 9;
    static constexpr int kArmagedonLevel = 14;

    Booster* Armagedon = nullptr;
    Booster* Line = nullptr;
    Booster* Rainbow = nullptr;
    int count = 1;

    // The gift of the level, when it has one; called when the level scene starts.
    void GiveForLevel(int level);

protected:
    void Start() override;
};

}  // namespace qv
