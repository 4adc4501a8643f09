#pragma once
// The windows' open and close sounds through the program's sound manager: what every scene's
// window controller plays (GuiController::playSound).

#include <string>

namespace qv {

// "window_open" and "window_close" play the manager's standard clips; other names play nothing.
void PlayWindowSound(const std::string& clip);

}  // namespace qv
