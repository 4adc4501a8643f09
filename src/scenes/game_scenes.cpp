#include "scenes/game_scenes.h"

#include "platform/runtime.h"

namespace qv {

void RegisterGameScenes(Runtime&) {}

}  // namespace qv
