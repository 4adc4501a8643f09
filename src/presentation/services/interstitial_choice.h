#pragma once
// Whether the player wants advertisements between levels. An offline desktop game interrupted for
// nothing is no service: interstitials are off on a fresh install and show only once the player
// turns them on in the settings. Rewarded videos are always the player's own choice anyway.

#include <string>

namespace qv {

inline const std::string kInterstitialsKey = "qv_interstitials";

// The stored choice (off when never made).
bool InterstitialsChosen();
void ChooseInterstitials(bool on);

}  // namespace qv
