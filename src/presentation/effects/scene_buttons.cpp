/*
 * Home asks the runtime itself for a fixed scene; the other button passes its caller's number to
 * the loader.
 */
#include "presentation/effects/scene_buttons.h"

#include "platform/runtime.h"
#include "presentation/shell/scene_loader.h"

namespace qv {

void GoToHome::MoveToScene() {
    GetRuntime().LoadScene(kMapScene);
}

void GoToRank::MoveToScene(int sceneID) {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(sceneID);
}

}  // namespace qv
