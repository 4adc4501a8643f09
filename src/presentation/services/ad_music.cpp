/*
 * Stops the current music for an advertisement and plays it again, doing nothing without a
 * SoundMaster.
 */
#include "presentation/services/ad_music.h"

#include "presentation/sound/sound_master.h"

namespace qv {

void StopMusicForAd() {
    if (SoundMaster* s = SoundMaster::Instance()) s->ForceStopMusic();
}

void ResumeMusicAfterAd() {
    if (SoundMaster* s = SoundMaster::Instance()) s->PlayCurrentMusic();
}

}  // namespace qv
