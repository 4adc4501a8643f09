// Area queries of the grid on a full standard level and on the largest level the loader accepts.

#include <benchmark/benchmark.h>

#include <memory>

#include "levelplay/board/game_enums.h"
#include "levelplay/collect/cells_group.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/main_object.h"
#include "platform/game_object.h"
#include "platform/runtime.h"

namespace qv {
namespace {

// A level filled from row 2 down with bands of three colours, so same-colour areas are large and
// the hanging flood has to walk every bubble.
struct FullLevel {
    FullLevel(int vertSize, int horSize) {
        catalog.backGrounds = {"background_0"};
        for (const char* pic : {"red", "green", "blue"}) {
            MainObjectKind k;
            k.picture = pic;
            catalog.mainObjects.push_back(k);
        }
        catalog.Enumerate();
        level.SetVertSize(vertSize);
        level.SetHorSize(horSize);
        for (int row = 2; row < vertSize; ++row) {
            for (int col = 0; col < horSize - (row % 2); ++col) {
                const int band = (row / 3 + col / 4) % 3;
                level.cells.push_back({row, col, {{10 + band, 0}}});
            }
        }
        container = &rt.CreateObject("GridContainer");
        grid = std::make_unique<MatchGrid>(&level, &catalog, container, SortingOrder::Base, GameMode::Play);
        grid->AddEmptyRow();
        // The landing cell: the first cell of the first appended (empty) row.
        freeCell = (*grid->GetRow(vertSize))[horSize / 2];
        id = (*grid)(vertSize - 1, horSize / 2)->Mainobject()->ID();
    }

    Runtime rt;
    GameObjectsSet catalog;
    LevelConstructSet level;
    GameObject* container = nullptr;
    std::unique_ptr<MatchGrid> grid;
    GridCell* freeCell = nullptr;
    int id = 0;
};

FullLevel& Level(int which) {
    static FullLevel standard(15, 11);
    static FullLevel largest(kMaxVertSize, kMaxHorSize);
    return which == 0 ? standard : largest;
}

void BM_GetIdArea(benchmark::State& state) {
    FullLevel& l = Level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MatchGroup g = l.grid->GetIdArea(l.freeCell, l.id, false, false);
        benchmark::DoNotOptimize(g.cells.data());
    }
}

void BM_GetDetacheCells(benchmark::State& state) {
    FullLevel& l = Level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto cells = l.grid->GetDetacheCells();
        benchmark::DoNotOptimize(cells.data());
    }
}

void BM_GetNotEmptyCells(benchmark::State& state) {
    FullLevel& l = Level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto cells = l.grid->GetNotEmptyCells();
        benchmark::DoNotOptimize(cells.data());
    }
}

// Argument 0: a full 15 x 11 level; 1: the largest level the loader accepts.
BENCHMARK(BM_GetIdArea)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetDetacheCells)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetNotEmptyCells)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
