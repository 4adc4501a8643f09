// The pictures are painted by code on first use: all of them, the largest kinds one by one (a
// section of the level map, a level background, a glossy bubble), and the program icon at its
// installed size.

#include <benchmark/benchmark.h>

#include "art/icon_art.h"
#include "art/sprite_library.h"

namespace qv {
namespace {

void BM_PaintEverySprite(benchmark::State& state) {
    for (auto _ : state) {
        SpriteLibrary art;
        art.Preload();
    }
    state.counters["pictures"] = static_cast<double>(SpriteLibrary::KnownNames().size());
}
BENCHMARK(BM_PaintEverySprite)->Unit(benchmark::kMillisecond);

const char* const kPictures[] = {"map_section_0", "background_0", "bubble_0"};

void BM_PaintPicture(benchmark::State& state) {
    const char* name = kPictures[state.range(0)];
    state.SetLabel(name);
    for (auto _ : state) {
        SpriteLibrary art;
        benchmark::DoNotOptimize(art.FindSprite(name));
    }
}
BENCHMARK(BM_PaintPicture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PaintIcon(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::PaintIcon(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PaintIcon)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
