// The launcher on the shipped first level (11 x 10 cells): one aiming step with the worst case of
// eleven legs between the side walls, and one whole shot played headless from the press to the
// end of the fall, the result check, the new rows and the scroll.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/board/touch_pad_state.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/main_object.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "shooting/launcher/level_walls.h"
#include "toolkit/touch/touch_pad.h"

namespace qv {
namespace {

// Plays a real level with pointer events made up by the benchmarks. LevelScene loads the data,
// wires the board to stub services and the launcher, then steps the runtime until both balls
// exist; a failure on the way leaves ok false, which both benchmarks check first. At turns world
// points into screen points for the pad, and RunUntil advances time in steps of kFrame. One
// benchmark repeats the aiming work on a single scene, the other builds a new scene for each shot.
constexpr float kFrame = 1.0f / 35.0f;

// Result stays None and CheckResult does nothing, so this controller never reports a win or a
// loss.
struct NoWin : IWinController {
    void InitStart(MissionConstruct*, GameBoard*) override {}
    void CheckResult() override {}
    GameResult Result() const override { return GameResult::None; }
    void SetAlmost(GameObject*) override {}
};

// Hands out raw pointers to the sets its shared_ptrs hold; both are null until LevelScene has
// loaded them. Level index 0 goes with level_001.json.
struct Profile : IPlayerProfile {
    std::shared_ptr<LevelConstructSet> level;
    std::shared_ptr<GameObjectsSet> catalog;
    int CurrentLevel() const override { return 0; }
    LevelConstructSet* LcSet() const override { return level.get(); }
    GameObjectsSet* GOSet() const override { return catalog.get(); }
    void SetAverageScore(int) override {}
    void PassLevel() override {}
    void AddLifes(int) override {}
};

struct Popups : IPopups {
    // Runs the continuation at once, as if the window had been closed, so a flow that waits for it
    // goes on within the same call; an empty continuation is skipped.
    void ShowPopUp(const Template&, Continuation onClose) override {
        if (onClose) onClose();
    }
    void ShowPopUpByDescription(const std::string&) override {}
    GameObject* CreateWindow(const Template&) override { return nullptr; }
};

// A level scene: camera, touch pad, board, launcher, walls.
struct LevelScene {
    Runtime rt;
    NoWin win;
    Profile profile;
    Popups popups;
    TouchPadState touch;
    Camera* camera = nullptr;
    TouchPad* pad = nullptr;
    GameBoard* board = nullptr;
    BubblesShooter* launcher = nullptr;
    bool ok = false;

    explicit LevelScene(Vector2 launcherAt) {
        GameBoard::GMode() = GameMode::Play;
        auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
        if (!catalog) return;
        profile.catalog = catalog.value();
        auto level =
            LoadLevelFile(std::string(QV_SOURCE_CONTENT) + "/levels/level_001.json", *profile.catalog);
        if (!level) return;
        profile.level = level.value();

        GameObject& cam = rt.CreateObject("Main Camera");
        cam.SetPosition({0, 0, -10});
        camera = cam.AddComponent<Camera>();
        pad = rt.CreateObject("TouchPad").AddComponent<TouchPad>();
        pad->readInput = false;
        GameObject& l = rt.CreateObject("BubblesShooter");
        l.SetPosition({launcherAt.x, launcherAt.y, 0});
        launcher = l.AddComponent<BubblesShooter>();
        GameObject& next = rt.CreateObject("nextBubblePosition", &l);
        next.SetLocalPosition({-1.0f, -0.3f, 0});
        launcher->nextBubblePosition = &next;
        launcher->touchPad = pad;
        board = rt.CreateObject("GameBoard").AddComponent<GameBoard>();
        board->GridContainer = &rt.CreateObject("GridContainer");
        board->winController = &win;
        board->bubblesShooter = launcher;
        board->profile = &profile;
        board->popups = &popups;
        board->touchPad = &touch;
        // The grid is asked for only after one frame has run; the walls are built from it, so
        // without a grid the constructor stops with ok still false.
        rt.Step(kFrame);
        if (!board->CurrentGrid()) return;
        CreateLevelWalls(rt, *board->CurrentGrid());
        ok = RunUntil(
            [&] { return board->Started() && launcher->shootBubble() && launcher->shootBubbleNext(); });
    }

    template <class F>
    bool RunUntil(F done, int maxFrames = 3000) {
        // Tests before each step, so a condition that already holds costs no frame, and once more
        // after the last step. The default 3000 frames are about 86 simulated seconds (3000 / 35).
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            rt.Step(kFrame);
        }
        return done();
    }
    PointerEventData At(Vector2 world) const {
        // The camera is created only after both data files have loaded, so this needs a scene
        // whose ok is true.
        const Vector3 s = camera->WorldToScreenPoint(Vector3{world.x, world.y, 0});
        return {0, {s.x, s.y}};
    }
    Vector2 LauncherPos() const { return launcher->gameObject().Position().XY(); }
};

void BM_AimingStepElevenLegs(benchmark::State& state) {
    // Far below the field and just inside the cone's flat edge, the path bounces ten times.
    LevelScene scene({0, -40});
    if (!scene.ok) return state.SkipWithError("scene did not start");
    bool found = false;
    // The touch offset stays (3, 2.11), so the aim angle is the same at each height and only the
    // distance to the field changes. Up to 200 heights are tried, from -30 to -79.75, and the
    // launcher stays where the search succeeded.
    for (float y = -30.0f; y > -80.0f && !found; y -= 0.25f) {
        scene.launcher->gameObject().SetPosition({0, y, 0});
        scene.pad->OnPointerDown(scene.At(scene.LauncherPos() + Vector2{3.0f, 2.11f}));
        scene.launcher->ShowShootLine();
        scene.pad->OnPointerUp(scene.At(scene.LauncherPos()));
        // Leg indexes start at 0, so index 10 is the eleventh leg.
        found = scene.launcher->RaySelector()->LastRayIndex() == 10;
    }
    if (!found) return state.SkipWithError("no eleven-leg aim found");
    // The search released the pointer after each try, so the aim is pressed again before the timed
    // loop.
    scene.pad->OnPointerDown(scene.At(scene.LauncherPos() + Vector2{3.0f, 2.11f}));
    for (auto _ : state) {
        scene.launcher->ShowShootLine();
        benchmark::DoNotOptimize(scene.launcher->CanShoot());
    }
    state.counters["legs"] = static_cast<double>(scene.launcher->RaySelector()->LastRayIndex() + 1);
}
BENCHMARK(BM_AimingStepElevenLegs);

void BM_WholeShotHeadless(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A shot changes the board, so each iteration gets its own scene, built and destroyed
        // while the clock is stopped.
        auto scene = std::make_unique<LevelScene>(Vector2{0, -4});
        if (!scene->ok) {
            state.ResumeTiming();
            return state.SkipWithError("scene did not start");
        }
        state.ResumeTiming();
        int shots = 0;
        scene->launcher->ShootEvent.Add([&shots] { ++shots; });
        const Vector2 touchAt = scene->LauncherPos() + Vector2{0.3f, 3.0f};
        scene->pad->OnPointerDown(scene->At(touchAt));
        scene->rt.Step(kFrame);
        scene->pad->OnPointerUp(scene->At(touchAt));
        scene->rt.Step(kFrame);
        if (shots != 1) return state.SkipWithError("the release did not fire");
        // Taken after the release frame, so the press and release frames are timed but not
        // counted. The counter keeps the value of the last iteration.
        const std::int64_t firstFrame = scene->rt.GetTime().frameCount;
        const bool done = scene->RunUntil([&] {
            return GameBoard::GState() == GameState::Shooting && MainObject::FallDownCount() == 0 &&
                   !scene->launcher->CanShoot();
        });
        if (!done) return state.SkipWithError("the shot did not finish");
        state.counters["frames"] = static_cast<double>(scene->rt.GetTime().frameCount - firstFrame);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeShotHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
