#pragma once
// The launcher fixture with the shipped catalog's boosters installed on the launcher, played on
// a level where boosters are allowed. Booster counts start at zero in the runtime's fresh store.

#include <string>

#include "../launcher/launcher_fixture.h"
#include "progression/profile/match_player.h"
#include "shooting/boosters/booster.h"
#include "shooting/boosters/booster_ball.h"
#include "shooting/boosters/booster_setup.h"
#include "shooting/flight/booster_func.h"

namespace qv::boosters_test {

using namespace launcher_test;

inline constexpr int kRainbowId = 300000;
inline constexpr int kLineId = 300001;
inline constexpr int kArmageddonId = 300002;
inline constexpr int kFireballId = 300003;

class BoostersFixture : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        Booster::ClearAll();
        MatchPlayer::CurrentLevel() = 5;
    }
    void TearDown() override {
        BoosterFunc::gridOverride() = nullptr;
        Booster::ClearAll();
        MatchPlayer::CurrentLevel() = 0;
        LauncherFixture::TearDown();
    }

    // Three full rows under the ceiling; the launcher stands under column 3.
    void BuildPlayField(BoostersSetupConfig config = NoCharacters()) {
        Build(10, 7, {". . .", ". .", "r g b r g b r", "g b r g b r", "b r g b r g b"});
        BoosterFunc::gridOverride() = grid.get();
        target = Pos(Cell(4, 3));
        MakeLauncher({target.x, -4}, grid.get());
        config.catalog = catalog.get();
        installed = InstallBoostersAndCharacter(rt, launcher, config);
        StartLauncher();
    }
    static BoostersSetupConfig NoCharacters() {
        BoostersSetupConfig c;
        c.characters.clear();
        return c;
    }

    // Aims straight up under the launcher's column, fires, and collects what the shot took.
    void ShootUp() {
        Aim(target + Vector2{0, -1});
        ASSERT_TRUE(launcher->CanShoot());
        Release(target + Vector2{0, -1});
        launcher->HideShootLine();
        bool landed = false;
        launcher->Shoot([&] { landed = true; });
        ASSERT_TRUE(RunUntil([&] { return landed; }));
        bool collected = false;
        launcher->ShootCollect([&] { collected = true; });
        ASSERT_TRUE(RunUntil([&] { return collected; }));
        launcher->CleanTargets();
        ASSERT_TRUE(RunUntil([&] { return QueueAtRest(); }));
    }

    static BoosterFunc* BallBehaviour(const ShootBubble* b) { return b ? b->Booster() : nullptr; }

    Vector2 target;
    BoostersAndCharacter installed;
};

}  // namespace qv::boosters_test
