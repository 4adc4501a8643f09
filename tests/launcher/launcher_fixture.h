/*
 * Gives launcher tests a world that moves only when they step it. SetUp clears the static game
 * state and creates the camera, pad and grid container. A test then calls Build, MakeLauncher with
 * that grid and StartLauncher, in this order, since each needs what the one before it made.
 * Fingers are given as world points and reach the pad as screen points, while time passes only
 * through RunUntil and RunSeconds. TearDown resets the static hooks so that nothing leaks into the
 * next test.
 */
#pragma once
// A launcher in a small play field: the shipped catalog, levels drawn as text
// (tests/support/board_picture.h), a camera, a touch pad driven by hand and the real grid. Scores
// go to `scoreAdded`.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levelplay/board/game_enums.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/grid_object.h"
#include "levelplay/objects/main_object.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/runtime.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "tests/support/board_picture.h"
#include "toolkit/touch/touch_pad.h"

namespace qv::launcher_test {

// Bubble ids count up from 10 in catalog order, so reordering the bubbles in catalog.json changes
// what these constants refer to.
inline constexpr int kRed = 10;
inline constexpr int kGreen = 11;
inline constexpr int kBlue = 12;
inline constexpr int kStone = 16;
inline constexpr int kBlocker = 17;
inline constexpr int kChains = 100000;
inline constexpr float kFrame = 1.0f / 35.0f;

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. A
// failed load still hands back an empty catalog, so callers can dereference the result.
inline std::shared_ptr<GameObjectsSet> ShippedCatalog() {
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    EXPECT_TRUE(catalog) << catalog.error();
    return catalog ? catalog.value() : std::make_shared<GameObjectsSet>();
}

class LauncherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameEvents::ClearAll();
        MainObject::FallDownCount() = 0;
        // The sink is static and captures this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        GridObject::ScoreSink() = [this](int s) { scoreAdded += s; };
        catalog = ShippedCatalog();
        GameObject& cam = rt.CreateObject("Main Camera");
        cam.SetPosition({0, 0, -10});
        camera = cam.AddComponent<Camera>();
        camera->orthographicSize = 5.0f;
        pad = rt.CreateObject("TouchPad").AddComponent<TouchPad>();
        pad->readInput = false;
        container = &rt.CreateObject("GridContainer");
    }
    void TearDown() override {
        GridObject::ScoreSink() = nullptr;
        GameEvents::ClearAll();
    }

    MatchGrid& Build(int vertSize, int horSize, const std::vector<std::string>& picture) {
        level = test::DrawLevel(vertSize, horSize, picture, *catalog);
        // The grid gets plain pointers to the level and the catalog; the fixture's shared pointers
        // keep both alive while it is in use.
        grid = std::make_unique<MatchGrid>(level.get(), catalog.get(), container, SortingOrder::Base,
                                           GameMode::Play);
        return *grid;
    }

    // A launcher at `at` with the next slot below left of it and the spawn point further out.
    BubblesShooter& MakeLauncher(Vector2 at, MatchGrid* onGrid) {
        GameObject& g = rt.CreateObject("BubblesShooter");
        g.SetPosition({at.x, at.y, 0});
        // The slot scales differ, 1.0 for the current ball and 0.8 for the next, so a test can
        // tell from a ball's scale which slot it has settled in.
        auto anchor = [&](const char* name, Vector2 offset, float s) {
            GameObject& a = rt.CreateObject(name, &g);
            a.SetLocalPosition({offset.x, offset.y, 0});
            a.SetLocalScale({s, s, 1});
            return &a;
        };
        launcher = g.AddComponent<BubblesShooter>();
        launcher->bubblePosition = anchor("bubblePosition", {0, 0}, 1.0f);
        launcher->nextBubblePosition = anchor("nextBubblePosition", {-1.0f, -0.3f}, 0.8f);
        launcher->instantiateBubblePosition = anchor("instantiateBubblePosition", {-2.0f, -0.5f}, 0.8f);
        launcher->grid = onGrid;
        launcher->touchPad = pad;
        return *launcher;
    }
    // Waits for two balls, so it suits only boards with a colour to shoot; other tests call
    // InitStart themselves. A failed ASSERT leaves just this function, and the calling test
    // carries on.
    void StartLauncher(int minBubbleScore = 10) {
        launcher->InitStart(minBubbleScore);
        ASSERT_TRUE(RunUntil(
            [&] { return launcher->shootBubble() && launcher->shootBubbleNext() && QueueAtRest(); }));
    }
    // Both balls sit in their slots.
    bool QueueAtRest() const {
        const auto near = [](const ShootBubble* b, const Ref<GameObject>& a) {
            return b && a && Vector2::Distance(b->gameObject().Position().XY(), a->Position().XY()) < 1e-4f;
        };
        return near(launcher->shootBubble(), launcher->bubblePosition) &&
               near(launcher->shootBubbleNext(), launcher->nextBubblePosition);
    }

    PointerEventData At(Vector2 world) const {
        const Vector3 s = camera->WorldToScreenPoint(Vector3{world.x, world.y, 0});
        return {0, {s.x, s.y}};
    }
    void Press(Vector2 world) { pad->OnPointerDown(At(world)); }
    void Release(Vector2 world) { pad->OnPointerUp(At(world)); }
    // One aiming frame with the finger at `world`.
    void Aim(Vector2 world) {
        // The pad's own state decides: the first call presses and later ones drag until Release.
        // No board runs here, so the shoot line is refreshed by hand.
        if (!pad->IsTouched())
            Press(world);
        else
            pad->OnDrag(At(world));
        launcher->ShowShootLine();
    }

    GridCell* Cell(int row, int col) { return (*grid)(row, col); }
    static Vector2 Pos(const GridCell* c) { return c->gameObject().Position().XY(); }

    template <class F>
    bool RunUntil(F done, int maxFrames = 2000) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last. 2000 frames are about 57 seconds of game time.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            rt.Step(kFrame);
        }
        return done();
    }
    void RunSeconds(float s) {
        // Rounds up to whole frames: 0.5 s is 17.5 frames, so 18 are run.
        for (float t = 0; t < s; t += kFrame) rt.Step(kFrame);
    }

    // Members are destroyed in reverse order: the grid goes before the level and catalog it points
    // to, and the runtime goes last.
    Runtime rt;
    std::shared_ptr<GameObjectsSet> catalog;
    std::shared_ptr<LevelConstructSet> level;
    std::unique_ptr<MatchGrid> grid;
    // The plain pointers from here on own nothing; they refer to objects created in rt and are of
    // no use after it.
    Camera* camera = nullptr;
    TouchPad* pad = nullptr;
    GameObject* container = nullptr;
    BubblesShooter* launcher = nullptr;
    int scoreAdded = 0;
};

}  // namespace qv::launcher_test
