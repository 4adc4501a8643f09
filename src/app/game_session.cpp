#include "app/game_session.h"

#include <chrono>
#include <cstdio>

#include "platform/data_dir.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/prefs/open_prefs_store.h"
#include "platform/runtime.h"
#include "scenes/game_scenes.h"

namespace qv {

int RunGameSession(const GameSessionOptions& opts) {
    Runtime rt;
    std::uint64_t seed = opts.seed >= 0 ? static_cast<std::uint64_t>(opts.seed)
                                        : static_cast<std::uint64_t>(
                                              std::chrono::steady_clock::now().time_since_epoch().count());
    rt.Rng().Seed(seed);
    std::string dataDir = ResolveDataDir(opts.dataDir);
    Log::Debug("data folder: ", dataDir);
    // Opened before any scene so that every profile, timer and setting reads the saved values.
    rt.SetPrefs(OpenPrefsStore(dataDir));

    RegisterGameScenes(rt);
    if (rt.Scenes().Count() == 0) {
        std::printf("qvbubbles: no scenes to show yet; exiting\n");
        return 0;
    }
    rt.LoadSceneNow(0);
    HeadlessBackend backend;
    RunFrameLoop(rt, backend, opts.maxFrames < 0 ? 1 : opts.maxFrames);
    return 0;
}

}  // namespace qv
