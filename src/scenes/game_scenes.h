#pragma once
// Registers the game's scenes (by build index) with the runtime.

namespace qv {

class Runtime;

void RegisterGameScenes(Runtime& rt);

}  // namespace qv
