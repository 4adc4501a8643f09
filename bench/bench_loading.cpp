// Start-up work before the first frame: reading the catalog and the whole shipped level list,
// and building the level scene (grid, objects, launcher, windows) headless for a level.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"
#include "platform/runtime.h"
#include "progression/profile/match_player.h"
#include "scenes/level_scene.h"

namespace qv {
namespace {

std::string Content() {
    static const std::string dir = DefaultContentDir();
    return dir;
}

void BM_LoadCatalog(benchmark::State& state) {
    auto text = ReadTextFile(Content() + "/catalog.json");
    for (auto _ : state) benchmark::DoNotOptimize(ParseCatalog(text.value(), "catalog.json"));
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMicrosecond);

// Every shipped level read from disk and checked against the catalog.
void BM_LoadShippedLevelList(benchmark::State& state) {
    auto catalog = LoadCatalogFile(Content() + "/catalog.json").value();
    std::size_t levels = 0;
    for (auto _ : state) {
        auto list = LoadLevelListFile(Content() + "/levels.json", catalog);
        if (!list) state.SkipWithError(list.error().c_str());
        levels = list ? list.value()->levelSets->size() : 0;
    }
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_LoadShippedLevelList)->Unit(benchmark::kMillisecond);

// Level 1 and the first climbing-creature level: the scene as the game builds it, then one frame.
void BM_BuildLevelScene(benchmark::State& state) {
    auto catalog = LoadCatalogFile(Content() + "/catalog.json").value();
    auto levels = LoadLevelListFile(Content() + "/levels.json", catalog).value();
    GameConstructSet::SetInstance(levels);
    for (auto _ : state) {
        Runtime rt;
        MatchPlayer::CurrentLevel() = static_cast<int>(state.range(0));
        GameBoard::GMode() = GameMode::Play;
        GameBoard::showLevelMission() = false;
        LevelSceneConfig config;
        config.levels = levels;
        config.saveData = false;
        LevelScene scene = BuildLevelScene(rt, config);
        rt.Step(1.0f / 35.0f);
        benchmark::DoNotOptimize(scene.board);
    }
}
BENCHMARK(BM_BuildLevelScene)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
