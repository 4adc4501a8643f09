/*
 * Start can launch a routine that waits out the delay, then goes through LoadSceneByIndex just as
 * a direct caller does.
 */
#include "presentation/shell/scene_load_helper.h"

#include "presentation/shell/scene_loader.h"

namespace qv {

void SceneLoadHelper::Start() {
    if (autoLoad) StartRoutine(AutoLoad());
}

Routine SceneLoadHelper::AutoLoad() {
    co_await WaitForSeconds{autoLoadDelay};
    LoadSceneByIndex(autoLoadSceneIndex);
}

void SceneLoadHelper::LoadSceneByIndex(int index) {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(index);
}

}  // namespace qv
