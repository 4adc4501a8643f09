#pragma once
// The program's sound manager with the game's own clips, made once and kept across scene loads.
// A scene that asks again gets the manager that is already there.

namespace qv {

class Runtime;
class SoundLibrary;
class SoundMaster;

// The game's music multiplier (the manager's musicVolumeMult).
inline constexpr float kMusicShareOfVolume = 0.35f;

// Music "music", click "click", window clips "window_open" and "window_close" from the library,
// which must outlive the manager.
SoundMaster& CreateSoundMaster(Runtime& rt, SoundLibrary& sounds);

}  // namespace qv
