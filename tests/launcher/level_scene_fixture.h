#pragma once
// A shipped level in the real level scene, headless, with the simulator's frame time: the scene
// the window and the simulator build, stepped frame by frame, aimed through its touch pad.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "levelplay/behaviours/rum_behavior.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/creator.h"
#include "levelplay/objects/main_object.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "progression/profile/match_player.h"
#include "scenes/level_scene.h"
#include "shooting/boosters/booster.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "toolkit/touch/touch_pad.h"
#include "toolkit/tween/simple_tween.h"

namespace qv::launcher_test {

class ShippedLevelFixture : public ::testing::Test {
protected:
    static constexpr float kSimFrame = 0.0285f;

    static std::shared_ptr<GameConstructSet> ShippedLevels() {
        static std::shared_ptr<GameConstructSet> levels = [] {
            const std::string content = QV_SOURCE_CONTENT;
            auto catalog = LoadCatalogFile(content + "/catalog.json");
            EXPECT_TRUE(catalog) << catalog.error();
            auto list = LoadLevelListFile(content + "/levels.json", catalog.value());
            EXPECT_TRUE(list) << list.error();
            return list ? list.value() : nullptr;
        }();
        return levels;
    }

    void TearDown() override { Close(); }

    // Builds level `index` (0-based) with the random seed and plays until the first bubble waits.
    void Open(int index, unsigned seed = 1) {
        Close();
        GameEvents::ClearAll();
        MainObject::FallDownCount() = 0;
        GameBoard::GMode() = GameMode::Play;
        GameBoard::showLevelMission() = false;
        auto levels = ShippedLevels();
        ASSERT_NE(levels, nullptr);
        GameConstructSet::SetInstance(levels);
        MatchPlayer::CurrentLevel() = index;
        rt = std::make_unique<Runtime>();
        rt->Rng().Seed(seed);
        LevelSceneConfig config;
        config.levels = levels;
        config.saveData = false;
        scene = BuildLevelScene(*rt, config);
        ASSERT_TRUE(RunUntil([&] { return scene.board->Started() && BallInSlot(); }));
    }
    void Close() {
        if (!rt) return;
        SimpleTween::ForceCancelAll();
        rt.reset();
        scene = {};
        Booster::ClearAll();
        Creator::ClearRegistrations();
        RumBehavior::ResetFlyTarget();
        GameEvents::ClearAll();
    }

    BubblesShooter& Shooter() { return *scene.shooter; }
    MatchGrid& Grid() { return *scene.board->CurrentGrid(); }
    // The current bubble sits in the shooting slot.
    bool BallInSlot() {
        const ShootBubble* ball = scene.shooter->shootBubble();
        const GameObject* slot = scene.shooter->bubblePosition.Get();
        if (!ball || !slot) return false;
        return Vector2::Distance(ball->gameObject().Position().XY(), slot->Position().XY()) < 1e-4f;
    }
    // A finger `reach` units from the current bubble, `degrees` from the positive x axis.
    Vector2 AtAngle(float degrees, float reach = 6.0f) {
        const float r = degrees * 3.14159265f / 180.0f;
        return Shooter().shootBubble()->gameObject().Position().XY() +
               Vector2{std::cos(r), std::sin(r)} * reach;
    }
    PointerEventData At(Vector2 world) const {
        const Vector3 s = scene.camera->WorldToScreenPoint(Vector3{world.x, world.y, 0});
        return {0, {s.x, s.y}};
    }
    // One aiming step with the finger held at `world`, as the board runs it.
    void Aim(Vector2 world) {
        if (!scene.touchPad->IsTouched())
            scene.touchPad->OnPointerDown(At(world));
        else
            scene.touchPad->OnDrag(At(world));
        Shooter().ShowShootLine();
    }

    template <class F>
    bool RunUntil(F done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            rt->Step(kSimFrame);
        }
        return done();
    }

    std::unique_ptr<Runtime> rt;
    LevelScene scene;
};

}  // namespace qv::launcher_test
