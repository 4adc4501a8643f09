#include "app/game_session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/game_assembly.h"
#include "app/screen_probe.h"
#include "app/sim/sim_driver.h"
#include "app/sim/sim_script.h"
#include "app/ui_script.h"
#include "levelplay/data/game_construct_set.h"
#include "platform/data_dir.h"
#include "platform/headless/headless_backend.h"
#include "platform/host_probe.h"
#include "platform/log.h"
#include "platform/main_loop.h"
#include "platform/open_url.h"
#include "platform/prefs/open_prefs_store.h"
#include "platform/runtime.h"
#include "platform/save_folder_lock.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"

#ifdef QV_HAVE_SDL
#include "art/sounds.h"
#include "art/sprite_library.h"
#include "platform/audio.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_open_url.h"
#include "presentation/sound/settings_window.h"
#endif

namespace qv {

namespace {

// Frame times; the first frames paint the pictures and synthesise the sounds, so they are reported
// apart as the warm-up.
struct FrameStats {
    static constexpr std::size_t kWarmUp = 30;
    std::vector<double> ms;
    void Print() const {
        if (ms.size() <= kWarmUp) return;
        double warm = *std::max_element(ms.begin(), ms.begin() + kWarmUp);
        std::vector<double> steady(ms.begin() + kWarmUp, ms.end());
        auto sorted = steady;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double v : steady) sum += v;
        std::printf(
            "frames: %zu  median %.3f ms  p95 %.3f ms  p99 %.3f ms  worst %.3f ms  mean %.3f ms  (warm-up "
            "worst %.3f ms)\n",
            steady.size(), sorted[sorted.size() / 2], sorted[sorted.size() * 95 / 100],
            sorted[sorted.size() * 99 / 100], sorted.back(), sum / static_cast<double>(steady.size()), warm);
    }
};

bool LoadScript(const std::string& path, std::vector<SimAction>& out) {
    if (path.empty()) return true;
    auto parsed = LoadSimScriptFile(path);
    if (!parsed) {
        std::fprintf(stderr, "qvbubbles: %s\n", parsed.error().c_str());
        return false;
    }
    out = std::move(parsed.value());
    return true;
}

bool LoadUi(const std::string& path, std::vector<UiAction>& out) {
    if (path.empty()) return true;
    auto parsed = LoadUiScriptFile(path);
    if (!parsed) {
        std::fprintf(stderr, "qvbubbles: %s\n", parsed.error().c_str());
        return false;
    }
    out = std::move(parsed.value());
    return true;
}

// The level's script starts on the first level scene the game reaches. Returns whether it has
// played every action.
bool FeedLevelScript(Runtime& rt, std::unique_ptr<SimDriver>& driver, std::vector<SimAction>& script,
                     const SimDriver::PointerSink& sink) {
    if (!driver && !script.empty() && ActiveLevelScene())
        driver = std::make_unique<SimDriver>(rt, *ActiveLevelScene(), std::move(script), sink);
    return driver && !driver->Feed();
}

int RunHeadless(Runtime& rt, const GameSessionOptions& opts, std::vector<SimAction> script,
                std::vector<UiAction> ui) {
    HeadlessBackend backend;
    rt.LoadSceneNow(FirstSceneIndex());
    std::unique_ptr<SimDriver> driver;
    bool scriptPlayed = false;
    UiScriptDriver::Sinks sinks;
    sinks.levelScriptPlayed = [&scriptPlayed] { return scriptPlayed; };
    UiScriptDriver uiDriver(rt, std::move(ui), sinks);
    std::int64_t frames = opts.maxFrames < 0 ? 1 : opts.maxFrames;
    for (std::int64_t f = 0; f < frames && !rt.QuitRequested(); ++f) {
        uiDriver.Feed();
        scriptPlayed = FeedLevelScript(rt, driver, script, nullptr);
        rt.Step(backend.FrameTime());
    }
    return uiDriver.PlayedThrough("qvbubbles") ? 0 : 1;
}

#ifdef QV_HAVE_SDL
// What the window's frames use, on the heap: in the browser the frame loop outlives the call that
// starts it, and the stack below that call does not survive.
struct WindowLoop {
    GameSessionOptions opts;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<SpriteLibrary> art;
    std::vector<SimAction> script;
    std::unique_ptr<SimDriver> driver;
    bool scriptPlayed = false;
    std::unique_ptr<UiScriptDriver> uiDriver;
    SimDriver::PointerSink pointer;
    std::string pendingShot;
    std::string error;
    bool shotTaken = false;
    FrameStats stats;
    int status = 0;
    std::int64_t frame = 0;

    void Screenshot(const std::string& path) {
        if (backend->SaveScreenshot(path, error)) {
            std::printf("screenshot: %s\n", path.c_str());
        } else {
            std::fprintf(stderr, "qvbubbles: %s\n", error.c_str());
            status = 1;
        }
    }

    // One frame; false when the game should stop.
    bool Frame(Runtime& rt) {
        if (rt.QuitRequested()) return false;
        uiDriver->Feed();
        scriptPlayed = FeedLevelScript(rt, driver, script, pointer);
        auto t0 = std::chrono::steady_clock::now();
        if (!backend->BeginFrame(rt)) return false;
        rt.Step(backend->FrameTime());
        double now = rt.GetTime().unscaledTime;
        if (!pendingShot.empty()) {
            Screenshot(pendingShot);
            pendingShot.clear();
        }
        if (!shotTaken && now >= opts.screenshotAfter) {
            shotTaken = true;
            Screenshot(opts.screenshotPath);
        }
        backend->EndFrame(rt);
        if (opts.benchFrames > 0) {
            // The work of the frame: its wait for the frame cap does not count.
            const auto took = std::chrono::steady_clock::now() - t0;
            stats.ms.push_back(std::chrono::duration<double, std::milli>(took).count() -
                               backend->PacedSeconds() * 1e3);
        }
        ++frame;
        if (opts.quitAfter >= 0 && now >= opts.quitAfter) return false;
        if (opts.benchFrames > 0 && frame >= opts.benchFrames) return false;
        if (opts.maxFrames >= 0 && frame >= opts.maxFrames) return false;
        return true;
    }
};

int RunWindow(Runtime& rt, const GameSessionOptions& opts, std::vector<SimAction> script,
              std::vector<UiAction> ui, GameAssembly& game) {
    auto loop = std::make_unique<WindowLoop>();
    WindowLoop& w = *loop;
    w.opts = opts;
    SdlBackendSettings bs;
    bs.renderPath = opts.renderPath;
    w.backend = SdlBackend::Create(rt, bs, w.error);
    if (!w.backend) {
        std::fprintf(stderr, "qvbubbles: %s\n", w.error.c_str());
        std::fprintf(stderr,
                     "qvbubbles: without a display, try: qvbubbles --headless, or qvbubbles sim --level 1\n");
        return 1;
    }
    w.audio = opts.sound ? CreateSdlAudioDevice() : std::make_unique<SilentAudioDevice>();
    SetAudioDevice(w.audio.get());
    // Address buttons open the system browser while the window is open.
    InstallSdlUrlOpener();
    w.art = std::make_unique<SpriteLibrary>(
        ArtSettings{.colorBlindSymbols = opts.colorBlindSymbols || SymbolsOn()});
    w.art->Install();
    game.SetSymbolsHook([art = w.art.get()](bool on) { art->SetColorBlindSymbols(on); });
    // The scene is built once the pictures can be found.
    rt.LoadSceneNow(FirstSceneIndex());

    SdlBackend* window = w.backend.get();
    w.script = std::move(script);
    w.shotTaken = opts.screenshotPath.empty();
    w.pointer = [window](bool down, Vector2 screen) { window->PushPointer(screen, down); };
    UiScriptDriver::Sinks sinks;
    sinks.pointer = w.pointer;
    sinks.key = [window](Key key, bool down) { window->PushKey(key, down); };
    sinks.screenshot = [&w](const std::string& path) {
        w.pendingShot = path;
        return true;
    };
    sinks.levelScriptPlayed = [&w] { return w.scriptPlayed; };
    w.uiDriver = std::make_unique<UiScriptDriver>(rt, std::move(ui), sinks);
    SetHostProbe([&rt, window] {
        return DescribeScreen(rt, [window](Vector2 s) { return window->ToWindowPoint(s); });
    });
    // In the browser this does not return: the loop and the session then live as long as the page.
    RunMainLoop([&w, &rt] { return w.Frame(rt); });

    w.stats.Print();
    if (!w.uiDriver->PlayedThrough("qvbubbles")) w.status = 1;
    SetHostProbe(nullptr);
    game.SetSymbolsHook(nullptr);
    w.audio->StopAll();
    SetAudioDevice(nullptr);
    SetUrlOpener(nullptr);
    return w.status;
}
#endif

// What a session holds, torn down from the last member up; on the heap for the same reason as
// the window's loop.
struct SessionState {
    // Held until the program ends: torn down after the runtime, whose store and analytics write
    // into the folder until the very end.
    std::unique_ptr<SaveFolderLock> folderLock;
#ifdef QV_HAVE_SDL
    // Before the runtime: the scenes' sound components use it until the very end.
    SoundLibrary sounds;
#endif
    Runtime rt;
    std::unique_ptr<GameAssembly> game;
};

}  // namespace

int RunGameSession(const GameSessionOptions& opts) {
    std::vector<SimAction> script;
    if (!LoadScript(opts.playScript, script)) return 2;
    std::vector<UiAction> ui;
    if (!LoadUi(opts.uiScript, ui)) return 2;
    auto levels = LoadShippedLevels();
    if (!levels) {
        std::fprintf(stderr, "qvbubbles: %s\n", levels.error().c_str());
        return 2;
    }
    if (const int count = levels.value()->LevelCount(); opts.level > count) {
        std::fprintf(stderr, "qvbubbles: flag --level %d: the game has %d levels (1 to %d)\n", opts.level,
                     count, count);
        return 2;
    }

    std::string dataDir = ResolveDataDir(opts.dataDir);
    Log::Debug("data folder: ", dataDir);
    SaveFolderLockResult folderLock = LockSaveFolder(dataDir);
    if (folderLock.heldElsewhere) {
        std::fprintf(stderr, "qvbubbles: %s\n", FolderInUseMessage(dataDir).c_str());
        return 1;
    }

    auto session = std::make_unique<SessionState>();
    session->folderLock = std::move(folderLock.lock);
    Runtime& rt = session->rt;
    std::uint64_t seed =
        opts.seed >= 0
            ? static_cast<std::uint64_t>(opts.seed)
            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    rt.Rng().Seed(seed);
    // Opened before any scene so that every profile, timer and setting reads the saved values.
    rt.SetPrefs(OpenPrefsStore(dataDir));
    if (!rt.Prefs().CanSave())
        std::fprintf(stderr, "qvbubbles: progress cannot be saved in %s\n", dataDir.c_str());

    GameAssemblyOptions assembly;
    assembly.level = opts.level;
    assembly.scriptedLevel = !script.empty();
    assembly.uiScript = !ui.empty();
    assembly.services = opts.services;
    assembly.dataDir = dataDir;
#ifdef QV_HAVE_SDL
    if (!opts.headless) assembly.sounds = &session->sounds;
#endif
    session->game = std::make_unique<GameAssembly>(rt, levels.value(), assembly);
    GameAssembly& game = *session->game;

#ifdef QV_HAVE_SDL
    if (!opts.headless) return RunWindow(rt, opts, std::move(script), std::move(ui), game);
#endif
    return RunHeadless(rt, opts, std::move(script), std::move(ui));
}

}  // namespace qv
