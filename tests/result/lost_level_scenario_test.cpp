#include <gtest/gtest.h>

#include "result_fixture.h"

namespace qv::testing_result {
namespace {

using LostLevelScenario = ResultFixture;

// The real board and win controller, a launcher that spends its moves through the shot notice,
// and no almost-lost window: the last shot's own checks go PreLoose then Loose.
TEST_F(LostLevelScenario, MovesLevelLostOnItsLastMoveTakesOneLife) {
    int lost = 0;
    const LevelConstructSet* completed = nullptr;
    Subscription s(GameEvents::Current().CompleteLevelEvent, [&](const LevelConstructSet* level, bool won) {
        if (!won) ++lost;
        completed = level;
    });
    StartLevel(Moves(kPopAll, 0, 3), {"g b y p o g b y p o g", "b y p o g b y p o g"});

    Shoot();
    Shoot();
    EXPECT_EQ(win->movesRest, 1);
    EXPECT_EQ(win->Result(), GameResult::None);
    EXPECT_TRUE(popups.shown.empty());

    Shoot();
    EXPECT_EQ(shooter.shots, 3);
    EXPECT_EQ(win->movesRest, 0);
    EXPECT_EQ(win->Result(), GameResult::Loose);
    StepSeconds(2.0f);
    EXPECT_EQ(profile.lifeChanges, -1);
    EXPECT_EQ(popups.shown, std::vector<std::string>{"failed"});
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(completed, profile.level.get());
    EXPECT_EQ(profile.passed, 0);
}

}  // namespace
}  // namespace qv::testing_result
