// Steady play allocates nothing: frames 600 to 1200 of a level, left alone and with the aim held
// and swept across the board, make no heap allocation at all. The game is assembled as the program
// does it (scenes, services, sound manager, the art), and each frame is described as the window
// would draw it, so the draw list's building is counted too. Every `new` of this program is counted
// while a frame runs; a failure lists the call paths that allocated most. An optimised build drops
// tail-called frames from them: QV_STEADY_RAW=1 adds the raw return addresses, and `objdump -d`
// around one names the call.

// Replacing the global allocator pairs new with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_assembly.h"
#include "art/sounds.h"
#include "art/sprite_library.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/prefs/open_prefs_store.h"
#include "platform/runtime.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "scenes/game_scenes.h"

namespace {

// The counter: off except around the frames under test. Where allocations come from is kept per
// call path (raw return addresses in a fixed table: taking them allocates nothing once the unwinder
// is loaded), so a failure lists the places that allocate most.
std::atomic<bool> gCounting{false};
std::atomic<long> gCount{0};
constexpr int kTraceDepth = 14;
constexpr int kSites = 512;
struct Site {
    std::uint64_t key = 0;
    long count = 0;
    int depth = 0;
    void* frames[kTraceDepth];
};
Site gSites[kSites];

void Record() {
    void* frames[kTraceDepth];
    const int depth = backtrace(frames, kTraceDepth);
    std::uint64_t key = 1469598103934665603ull;
    for (int i = 0; i < depth; ++i)
        key = (key ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
    for (int probe = 0; probe < kSites; ++probe) {
        Site& site = gSites[(key + static_cast<std::uint64_t>(probe)) % kSites];
        if (site.key == key) {
            ++site.count;
            return;
        }
        if (site.key == 0) {
            site.key = key;
            site.count = 1;
            site.depth = depth;
            std::copy(frames, frames + depth, site.frames);
            return;
        }
    }
}

void* Counted(std::size_t size, std::size_t align = 0) {
    if (gCounting.load(std::memory_order_relaxed)) {
        gCounting = false;  // the trace itself must not count
        ++gCount;
        Record();
        gCounting = true;
    }
    void* p =
        align ? std::aligned_alloc(align, (size + align - 1) / align * align) : std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t n) {
    return Counted(n);
}
void* operator new[](std::size_t n) {
    return Counted(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Counted(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return Counted(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return Counted(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace qv {
namespace {

// The call paths that allocated most, each innermost first (the allocator itself left out), named
// by addr2line where it is installed; then the table is emptied for the next count.
std::string Sites() {
    std::vector<Site*> sites;
    for (Site& site : gSites) {
        if (site.key) sites.push_back(&site);
    }
    std::sort(sites.begin(), sites.end(), [](const Site* a, const Site* b) { return a->count > b->count; });
    std::ostringstream out;
    for (std::size_t t = 0; t < sites.size() && t < 12; ++t) {
        const Site& site = *sites[t];
        out << site.count << " allocations from:\n";
        char** names = backtrace_symbols(site.frames, site.depth);
        std::string offsets;
        for (int i = 3; names && i < site.depth; ++i) {
            const std::string line = names[i];
            const auto at = line.find("(+0x");
            if (at != std::string::npos) offsets += " " + line.substr(at + 2, line.find(')', at) - at - 2);
            if (std::getenv("QV_STEADY_RAW")) out << "      " << line << "\n";
        }
        std::free(names);
        const std::string cmd =
            "addr2line -f -i -C -s -e /proc/" + std::to_string(getpid()) + "/exe" + offsets + " 2>/dev/null";
        if (FILE* pipe = popen(cmd.c_str(), "r")) {
            char buf[512];
            for (bool name = true; fgets(buf, sizeof buf, pipe); name = !name) {
                std::string l(buf);
                if (!l.empty() && l.back() == '\n') l.pop_back();
                if (name) {
                    out << "    " << l.substr(0, 110);
                } else {
                    out << "  (" << l << ")\n";
                }
            }
            pclose(pipe);
        }
    }
    for (Site& site : gSites) site = Site{};
    return out.str();
}

class SteadyPlay : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 35.0f;

    void SetUp() override {
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before anything is counted
        std::random_device seed;
        const char* tmp = std::getenv("TEST_TMPDIR");
        dataDir_ = (tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path()) /
                   ("qv_steady_" + std::to_string(seed()));
        std::filesystem::create_directories(dataDir_);
        auto loaded = LoadShippedLevels();
        ASSERT_TRUE(loaded) << loaded.error();
        SetAudioDevice(&audio_);
        art_.Install();
        rt_ = std::make_unique<Runtime>();
        rt_->Rng().Seed(7);
        // The wall clock moves with the frames, so what runs by the clock (timers, their saves)
        // runs here as often as in the window.
        rt_->Clock().Set(LocalDateTime::FromFields({.year = 2024, .month = 3, .day = 7, .hour = 9}));
        rt_->GetScreen().width = 540;
        rt_->GetScreen().height = 960;
        rt_->SetPrefs(OpenPrefsStore(dataDir_.string()));
        GameAssemblyOptions options;
        options.level = 1;
        options.sounds = &sounds_;
        options.dataDir = dataDir_.string();
        assembly_ = std::make_unique<GameAssembly>(*rt_, loaded.value(), options);
        backend_.RecordDrawLists(*rt_);
        rt_->LoadSceneNow(SceneIndex::Level);
    }
    void TearDown() override {
        assembly_.reset();
        rt_.reset();
        SetAudioDevice(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    // One frame, with the pointer where the player holds it.
    void Frame() {
        rt_->Step(kFrame);
        ++frame_;
    }
    // Takes the level's mission window (Enter starts the level), as a player does first.
    void StartPlaying() {
        for (int i = 0; i < 200 && !ShortcutReady(*rt_, Key::Enter); ++i) Frame();
        rt_->GetInput().SetKey(Key::Enter, true);
        Frame();
        rt_->GetInput().SetKey(Key::Enter, false);
        Frame();
    }
    // Runs to frame 1200, counting every allocation from frame 600 on; `aim` holds the pointer
    // down over the board from the start, sweeping left and right.
    long CountSteadyFrames(bool aim) {
        while (frame_ < 1200) {
            if (aim && frame_ > 100) {
                const float x =
                    150.0f + 240.0f * (0.5f + 0.5f * std::sin(static_cast<float>(frame_) * 0.05f));
                rt_->GetInput().SetPointer(true, {x, 620.0f});
            }
            if (frame_ == 600) gCounting = true;
            Frame();
        }
        gCounting = false;
        return gCount.exchange(0);
    }

    std::filesystem::path dataDir_;
    SilentAudioDevice audio_;
    SpriteLibrary art_;
    SoundLibrary sounds_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<GameAssembly> assembly_;
    HeadlessBackend backend_;
    int frame_ = 0;
};

TEST_F(SteadyPlay, ALevelLeftAloneAllocatesNothing) {
    StartPlaying();
    const long n = CountSteadyFrames(false);
    EXPECT_EQ(n, 0) << Sites();
    EXPECT_GT(backend_.LastDrawList().Size(), 20u) << "the level is on screen";
}

TEST_F(SteadyPlay, AimingAllocatesNothing) {
    StartPlaying();
    const long n = CountSteadyFrames(true);
    EXPECT_EQ(n, 0) << Sites();
}

}  // namespace
}  // namespace qv
