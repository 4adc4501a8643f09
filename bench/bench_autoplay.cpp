// Auto-player decisions per second: one full sweep of the launch cone (every direction through the
// game's trajectory selector, both launcher balls scored) on shipped levels of three sizes, from
// the moment the first shot can be taken.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/objects/creator.h"
#include "levelplay/objects/main_object.h"
#include "platform/runtime.h"
#include "progression/profile/match_player.h"
#include "scenes/level_scene.h"
#include "shooting/boosters/booster.h"
#include "toolkit/tween/simple_tween.h"
#include "tools/autoplay_player.h"

namespace qv {
namespace {

void BM_AutoplayDecision(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    auto list = catalog ? LoadLevelListFile(std::string(QV_SOURCE_CONTENT) + "/levels.json", catalog.value())
                        : LevelListResult::Fail("no catalog");
    if (!list) {
        state.SkipWithError(list.error().c_str());
        return;
    }
    {
        Runtime rt;
        rt.Rng().Seed(1);
        GameConstructSet::SetInstance(list.value());
        MatchPlayer::CurrentLevel() = number - 1;
        GameBoard::GMode() = GameMode::Play;
        GameBoard::showLevelMission() = false;
        LevelSceneConfig config;
        config.levels = list.value();
        config.saveData = false;
        LevelScene scene = BuildLevelScene(rt, config);
        AutoPlayer player(rt, scene);
        for (int i = 0; i < 4000 && !player.ReadyToShoot(); ++i) rt.Step(0.0285f);
        if (!player.ReadyToShoot()) {
            state.SkipWithError("the level never got ready to shoot");
            return;
        }
        for (auto _ : state) benchmark::DoNotOptimize(player.Decide(true));
        state.SetItemsProcessed(state.iterations());
        state.counters["decisions/s"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        SimpleTween::ForceCancelAll();
    }
}
// The first level, a mid-game level and the last boss.
BENCHMARK(BM_AutoplayDecision)->Arg(1)->Arg(70)->Arg(140)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
