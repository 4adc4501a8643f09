// One preference write (committed to the file before it returns) and one read.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/open_prefs_store.h"

namespace {

// Times a store opened in a temporary folder that BenchFolder makes and deletes. Each benchmark
// declares the folder before the store, so the store is closed before its files are removed.
class BenchFolder {
public:
    BenchFolder() {
        char pattern[] = "/tmp/qv_bench_prefs_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        // mkdtemp fills in the pattern in place and returns null on failure, when a fixed folder
        // name is used.
        path_ = made ? made : "/tmp/qv_bench_prefs";
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = qv::OpenPrefsStore(folder.Path());
    int value = 0;
    // The value rises each time, so no write repeats the stored one.
    for (auto _ : state) store->SetInt("qvbubbles_coins", ++value);
    if (!store->CanSave()) state.SkipWithError("the store cannot save here");
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = qv::OpenPrefsStore(folder.Path());
    for (int i = 0; i < 200; ++i) store->SetInt("level_stars_" + std::to_string(i), i % 4);
    // Built before the loop so that only the lookup is timed.
    const std::string key = "level_stars_100";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
