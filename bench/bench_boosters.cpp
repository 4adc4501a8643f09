// Each booster's area query on a full standard level: what one aiming frame costs with a booster
// ball loaded.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "levelplay/board/game_enums.h"
#include "levelplay/collect/cells_group.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/main_object.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/runtime.h"
#include "shooting/boosters/booster_ball.h"
#include "shooting/boosters/booster_funcs.h"
#include "shooting/flight/booster_func.h"

namespace qv {
namespace {

constexpr const char* kBehaviours[] = {
    "BoosterFuncArmageddon", "BoosterFuncEye",   "BoosterFuncFireball", "BoosterFuncLineburst",
    "BoosterFuncMulticolor", "BlastBallFunc",    "RainbowBallFunc",     "StraightBlastBallFunc",
    "HeavyBallFunc",         "ThrowingBallFunc",
};

// A 15 x 11 level filled from the ceiling down with bands of six colours; the landing cell is in
// the middle of the first empty row below.
struct FullLevel {
    static constexpr int kVert = 15;
    static constexpr int kHor = 11;

    FullLevel() {
        rt.CreateObject("Main Camera").AddComponent<Camera>()->orthographicSize = 5.0f;
        for (int i = 0; i < 6; ++i) {
            MainObjectKind k;
            k.picture = "bubble_" + std::to_string(i);
            k.canUseAsShootBubbles = true;
            catalog.mainObjects.push_back(k);
        }
        catalog.Enumerate();
        level.SetVertSize(kVert);
        level.SetHorSize(kHor);
        for (int row = 2; row < kVert; ++row) {
            for (int col = 0; col < kHor - (row % 2); ++col)
                level.cells.push_back({row, col, {{10 + (row / 2 + col / 3) % 6, 0}}});
        }
        container = &rt.CreateObject("GridContainer");
        grid = std::make_unique<MatchGrid>(&level, &catalog, container, SortingOrder::Base, GameMode::Play);
        grid->AddEmptyRow();
        BoosterFunc::gridOverride() = grid.get();
        rt.Physics();
        rt.Step(0.0f);
        freeCell = (*grid->GetRow(kVert))[kHor / 2];
        hitCell = (*grid)(kVert - 1, kHor / 2);
    }

    Runtime rt;
    GameObjectsSet catalog;
    LevelConstructSet level;
    GameObject* container = nullptr;
    std::unique_ptr<MatchGrid> grid;
    GridCell* freeCell = nullptr;
    GridCell* hitCell = nullptr;
};

FullLevel& Level() {
    static FullLevel level;
    return level;
}

void BM_BoosterArea(benchmark::State& state) {
    FullLevel& l = Level();
    const std::string behaviour = kBehaviours[state.range(0)];
    state.SetLabel(behaviour);
    GameObject* ball = BoosterBall::MakeTemplate(behaviour, "", 4).Instantiate();
    BoosterFunc* f = ball->GetComponent<BoosterFunc>();
    // Without a launcher the eye stands for the colour of the bubble it hits.
    if (auto* eye = dynamic_cast<BoosterFuncEye*>(f)) eye->mainID = l.hitCell->Mainobject()->ID();
    std::int64_t cells = 0;
    for (auto _ : state) {
        CellsGroup area = f->GetArea(l.hitCell, l.freeCell);
        cells = area.Length();
        benchmark::DoNotOptimize(area.cells.data());
    }
    state.counters["cells"] = static_cast<double>(cells);
    l.rt.DestroyImmediate(ball);
}

// The heavy ball needs the launcher's last aiming rays (its entry above measures the early exit);
// these are its three rays without a launcher: straight up through the middle of the field.
void BM_HeavyBallRays(benchmark::State& state) {
    FullLevel& l = Level();
    const Vector2 from = l.freeCell->gameObject().Position().XY();
    std::int64_t cells = 0;
    for (auto _ : state) {
        CellsGroup area;
        for (float dx : {-0.2f, 0.0f, 0.2f}) {
            const GridRay ray{from + Vector2{dx, 0.0f}, {0.0f, 1.0f}};
            for (GridCell* c : l.grid->GetAreaAlongRay(l.hitCell, l.freeCell, ray, false, false).cells)
                area.Add(c);
        }
        cells = area.Length();
        benchmark::DoNotOptimize(area.cells.data());
    }
    state.counters["cells"] = static_cast<double>(cells);
}

BENCHMARK(BM_BoosterArea)->DenseRange(0, 9);
BENCHMARK(BM_HeavyBallRays);

}  // namespace
}  // namespace qv
