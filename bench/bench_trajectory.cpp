// One aiming step's trajectory: the swept-bubble ray bundles of the launcher (9 rays a leg, up to
// 11 legs) against two side walls and a hexagonal field of 165 bubble colliders.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/physics2d.h"
#include "platform/runtime.h"
#include "shooting/trajectory/multi_ray_selector.h"

namespace qv {
namespace {

class FieldBubble final : public Component {};
class CeilingCell final : public Component {};

constexpr float kWallX = 4.5f;
constexpr int kRows = 15;
constexpr int kColumns = 11;
constexpr float kBubbleRadius = 0.4f;

struct Scene {
    Runtime rt;
    GameObject* shot = nullptr;
    MultiRaySelector<FieldBubble> mRS{false, 4, 10};
    CeilingCell* topCell = nullptr;

    Scene() {
        shot = &rt.CreateObject("shot");
        shot->SetPosition({0, 0, 0});
        auto* c = shot->AddComponent<CircleCollider2D>();
        c->radius = kBubbleRadius;
        c->SetEnabled(false);
        rt.CreateObject("left").AddComponent<EdgeCollider2D>()->points = {{-kWallX, -5}, {-kWallX, 200}};
        rt.CreateObject("right").AddComponent<EdgeCollider2D>()->points = {{kWallX, -5}, {kWallX, 200}};
    }

    // Hexagonal rows from bottomY upwards, odd rows shifted by half a bubble.
    void AddField(float bottomY) {
        const float d = 2.0f * kBubbleRadius;
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                GameObject& g = rt.CreateObject("bubble");
                const float x =
                    -kWallX + kBubbleRadius + d * static_cast<float>(c) + (r % 2 ? kBubbleRadius : 0.0f);
                if (x > kWallX - kBubbleRadius) continue;
                g.SetPosition({x, bottomY + 0.866f * d * static_cast<float>(r), 0});
                g.AddComponent<CircleCollider2D>()->radius = kBubbleRadius;
                g.AddComponent<FieldBubble>();
            }
        }
    }

    FieldBubble* Select(Vector2 touch) { return mRS.SelectTarget(*shot, touch, 0.2f, false, 0.5f, topCell); }
};

void RunSelection(benchmark::State& state, Scene& scene, Vector2 touch, int expectedLegs) {
    scene.rt.Physics().SyncTransforms();
    if (!scene.Select(touch) || scene.mRS.LastRayIndex() + 1 != expectedLegs) {
        state.SkipWithError("the scene does not give the intended trajectory");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.Select(touch));
    }
    state.SetItemsProcessed(state.iterations() * expectedLegs * scene.mRS.FullRaysCount());
    state.counters["legs"] = static_cast<double>(expectedLegs);
}

// The common case: one bounce off the right wall into the field.
void BM_SelectTarget_OneBounce(benchmark::State& state) {
    Scene scene;
    scene.AddField(8.0f);
    RunSelection(state, scene, {1.0f, 1.2f}, 2);
}
BENCHMARK(BM_SelectTarget_OneBounce);

// The worst case: ten bounces up a corridor, the eleventh leg meets the field.
void BM_SelectTarget_ElevenLegs(benchmark::State& state) {
    Scene scene;
    const Vector2 touch{1.0f, 1.0f};
    scene.Select(touch);
    const float lastLegStartY = scene.mRS.surfRayBundles()[9].EndCenterPoint().y;
    scene.AddField(lastLegStartY + 3.0f);
    RunSelection(state, scene, touch, 11);
}
BENCHMARK(BM_SelectTarget_ElevenLegs);

}  // namespace
}  // namespace qv
