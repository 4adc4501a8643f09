// The climbing creature's path search (flood, goal row, path) on the largest level the loader
// accepts: once on an open field, where the flood reaches every cell, and once through a winding
// field of bubbles with a few wide openings per band.

#include <benchmark/benchmark.h>

#include <memory>

#include "levelplay/board/game_enums.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "shooting/pathfinding/map.h"
#include "shooting/pathfinding/path_finder.h"

namespace qv {
namespace {

struct ClimbField {
    explicit ClimbField(bool winding) {
        catalog.backGrounds = {"background_0"};
        MainObjectKind k;
        k.picture = "red";
        catalog.mainObjects.push_back(k);
        catalog.Enumerate();
        level.SetVertSize(kMaxVertSize);
        level.SetHorSize(kMaxHorSize);
        if (winding) {
            // Every fourth pair of rows is a wall with a four-cell gap that moves from band to band.
            for (int row = 2; row < kMaxVertSize; ++row) {
                if ((row / 2) % 2 != 0) continue;
                const int gap = (row / 4 * 7) % (kMaxHorSize - 5);
                for (int col = 0; col < kMaxHorSize - (row % 2); ++col) {
                    if (col >= gap && col < gap + 4) continue;
                    level.cells.push_back({row, col, {{10, 0}}});
                }
            }
        }
        container = &rt.CreateObject("GridContainer");
        grid = std::make_unique<MatchGrid>(&level, &catalog, container, SortingOrder::Base, GameMode::Play);
        grid->AddEmptyRow();
        map = std::make_unique<Map>(grid.get());
        start = map->NodeOf((*grid->GetBottomRow())[5]);
    }

    Runtime rt;
    GameObjectsSet catalog;
    LevelConstructSet level;
    GameObject* container = nullptr;
    std::unique_ptr<MatchGrid> grid;
    std::unique_ptr<Map> map;
    PFCell* start = nullptr;
};

void BM_CreatePathToTop(benchmark::State& state) {
    static ClimbField open(false);
    static ClimbField winding(true);
    ClimbField& f = state.range(0) == 0 ? open : winding;
    PathFinder pf;
    for (auto _ : state) {
        f.map->UpdateMap(f.grid.get());
        pf.CreatePathToTop(f.map.get(), f.start);
        benchmark::DoNotOptimize(pf.PathLenght());
    }
    state.SetLabel(std::to_string(f.map->PFCells().size()) + " nodes, path " +
                   std::to_string(pf.PathLenght()));
}
BENCHMARK(BM_CreatePathToTop)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CreateMap(benchmark::State& state) {
    static ClimbField field(true);
    for (auto _ : state) {
        field.map->CreateMap(field.grid.get());
        benchmark::DoNotOptimize(field.map->PFCells().size());
    }
}
BENCHMARK(BM_CreateMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
