// Aiming over the shipped levels: wherever the line meets a bubble or the ceiling, a landing cell
// is highlighted, so lifting the finger fires.

#include "level_scene_fixture.h"

namespace qv::launcher_test {
namespace {

class ShippedAimTest : public ShippedLevelFixture {};

TEST_F(ShippedAimTest, EveryAimThatMeetsTheBoardHasALandingCell) {
    for (int index = 0; index < 140; index += 9) {
        SCOPED_TRACE("level " + std::to_string(index + 1));
        Open(index);
        int aims = 0;
        for (float degrees = 35.5f; degrees < 144.5f; degrees += 0.25f) {
            Aim(AtAngle(degrees));
            if (!Shooter().hitTargetGridCell()) continue;
            ++aims;
            EXPECT_NE(Shooter().freeTargetGridCell(), nullptr)
                << degrees << " degrees meets " << Shooter().hitTargetGridCell()->ToString();
        }
        EXPECT_GT(aims, 0);
    }
}

}  // namespace
}  // namespace qv::launcher_test
