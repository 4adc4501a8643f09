#pragma once
// What every caller of a full-screen advertisement does when it opens and closes: the music stops
// at once and comes back afterwards.

namespace qv {

void StopMusicForAd();
void ResumeMusicAfterAd();

}  // namespace qv
