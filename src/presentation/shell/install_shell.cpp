/*
 * Builds one object that carries the scene loader, the keep-alive marker and, if asked for, the
 * back key.
 */
#include "presentation/shell/install_shell.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "presentation/shell/back_button.h"
#include "presentation/shell/dont_destroy_obj.h"
#include "presentation/shell/loading_window.h"
#include "presentation/shell/scene_loader.h"

namespace qv {

SceneLoader* InstallShell(Runtime& rt, ShellSettings settings) {
    // An existing loader comes back untouched: the settings of this later call, the loading window
    // and back key included, are ignored.
    if (SceneLoader* existing = SceneLoader::Instance()) return existing;
    GameObject& go = rt.CreateObject("Shell");
    go.AddComponent<DontDestroyObj>();
    auto* loader = go.AddComponent<SceneLoader>();
    loader->loadingWindow = settings.loadingWindow ? settings.loadingWindow : LoadingWindowTemplate();
    if (settings.backButton) {
        auto* back = go.AddComponent<BackButton>();
        back->defaultBehavior = settings.backDefaultBehavior;
    }
    return loader;
}

}  // namespace qv
