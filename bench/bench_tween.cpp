// The tween runner's frame pass over a busy pool, and the start-and-finish churn of a burst of
// tweens once the pool has grown to fit it.

#include <benchmark/benchmark.h>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {
namespace {

// One frame with 1,000 running tweens: a third float, a third vector, a third moving an object.
void BM_FramePassOfRunningTweens(benchmark::State& state) {
    Runtime rt;
    const int count = static_cast<int>(state.range(0));
    GameObject& ball = rt.CreateObject("ball");
    float sink = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Long enough never to end while measured.
        const float forever = 1.0e9f;
        switch (i % 3) {
            case 0:
                SimpleTween::Value(&ball, 0.0f, 1.0f, forever)
                    .SetEase(EaseAnim::EaseOutQuad)
                    .SetOnUpdate([&sink](float v) { sink += v; });
                break;
            case 1:
                SimpleTween::Value(&ball, Vector3{}, Vector3{1, 2, 3}, forever)
                    .SetEase(EaseAnim::EaseInOutSine)
                    .SetOnUpdate([&sink](Vector3 v) { sink += v.x; });
                break;
            default:
                SimpleTween::Move(&ball, Vector3{}, Vector3{4, 5}, forever).SetEase(EaseAnim::EaseOutBounce);
                break;
        }
    }
    rt.Step(0.001f);  // the runner starts
    for (auto _ : state) {
        rt.Step(0.001f);
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FramePassOfRunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Starting a burst of zero-length tweens with a completion each, and the frame that finishes them.
// After the first burst every tween reuses a pooled entry.
void BM_StartAndFinishTweens(benchmark::State& state) {
    Runtime rt;
    const int count = static_cast<int>(state.range(0));
    int finished = 0;
    auto burst = [&] {
        for (int i = 0; i < count; ++i) {
            SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.0f).AddCompleteCallBack([&finished] { ++finished; });
        }
        rt.Step(0.001f);
    };
    burst();  // grows the pool and starts the runner
    for (auto _ : state) burst();
    benchmark::DoNotOptimize(finished);
    state.counters["pool"] = SimpleTween::PoolCount();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StartAndFinishTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
