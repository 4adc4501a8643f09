#pragma once
// Points OpenUrl at the system browser through SDL (no shell is involved).

namespace qv {

void InstallSdlUrlOpener();

}  // namespace qv
