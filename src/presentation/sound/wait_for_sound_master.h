#pragma once
// The interface pieces of sound start before or after the manager; they wait for it frame by
// frame (tested before each wait) and for its own start, which loads the stored settings.

#include "platform/routine.h"
#include "presentation/sound/sound_master.h"

namespace qv {

inline bool SoundMasterReady() {
    SoundMaster* m = SoundMaster::Instance();
    return m && m->Started();
}

inline Routine WaitForSoundMaster() {
    while (!SoundMasterReady()) co_await WaitForEndOfFrame{};
}

}  // namespace qv
