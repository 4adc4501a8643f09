// Costs of the physics queries the aiming code makes every frame: a board of bubbles, rays that
// first bring the world up to date with the objects' transforms.

#include <benchmark/benchmark.h>

#include "platform/physics2d.h"
#include "platform/runtime.h"

namespace qv {
namespace {

// Times single physics calls on a board that FillBoard lays out anew for each benchmark run. The
// query benchmarks leave the objects where they are, while the stepping benchmark adds moving
// bodies above the board and lets them carry on from step to step.
constexpr int kColumns = 11;

void FillBoard(Runtime& rt, int rows) {
    GameObject& board = rt.CreateObject("board");
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            GameObject& g = rt.CreateObject("cell", &board);
            // Odd rows shift by half the 0.5 spacing, and 0.433 is 0.5 times the sine of 60
            // degrees, so circles of radius 0.25 just touch their neighbours.
            g.SetLocalPosition({c * 0.5f + (r % 2) * 0.25f - 2.5f, 2.0f + r * 0.433f, 0});
            auto* circle = g.AddComponent<CircleCollider2D>();
            circle->radius = 0.25f;
            circle->isTrigger = true;
        }
    }
}

void BM_RaycastOverBoard(benchmark::State& state) {
    Runtime rt;
    FillBoard(rt, static_cast<int>(state.range(0)));
    Physics2D& physics = rt.Physics();
    float x = -2.0f;
    for (auto _ : state) {
        // Sweeps x from -2 to about 2 in steps of 0.01, so successive casts differ.
        x = x > 2.0f ? -2.0f : x + 0.01f;
        benchmark::DoNotOptimize(physics.Raycast({0, -3}, {x, 5}));
    }
}
BENCHMARK(BM_RaycastOverBoard)->Arg(5)->Arg(20);

void BM_RaycastAllOverBoard(benchmark::State& state) {
    Runtime rt;
    FillBoard(rt, static_cast<int>(state.range(0)));
    Physics2D& physics = rt.Physics();
    for (auto _ : state) benchmark::DoNotOptimize(physics.RaycastAll({0, -3}, {0.3f, 5}));
}
BENCHMARK(BM_RaycastAllOverBoard)->Arg(20);

void BM_OverlapPoint(benchmark::State& state) {
    Runtime rt;
    FillBoard(rt, 20);
    Physics2D& physics = rt.Physics();
    // The point lies inside one circle, row 2 column 5 at (0, 2.866), about 0.17 from its centre.
    for (auto _ : state) benchmark::DoNotOptimize(physics.OverlapPoint({0.1f, 3.0f}));
}
BENCHMARK(BM_OverlapPoint);

void BM_StepWithFallingBubbles(benchmark::State& state) {
    Runtime rt;
    FillBoard(rt, 10);
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& g = rt.CreateObject("falling");
        // Starts above the board, whose top centres are at about 5.9 (2 + 9 * 0.433).
        g.SetPosition({(i % 10) * 0.3f - 1.5f, 8.0f + i * 0.1f, 0});
        g.AddComponent<CircleCollider2D>()->radius = 0.25f;
        g.GetComponent<CircleCollider2D>()->layer = kIgnoreRaycastLayer;
        g.AddComponent<Rigidbody2D>()->freezeRotation = true;
    }
    Physics2D& physics = rt.Physics();
    for (auto _ : state) physics.Step(1.0f / 60.0f);
}
BENCHMARK(BM_StepWithFallingBubbles)->Arg(30);

}  // namespace
}  // namespace qv
