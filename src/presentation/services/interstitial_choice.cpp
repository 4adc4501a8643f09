/*
 * Keeps the player's choice in PlayerPrefs as 1 or 0; a missing key reads as 0, so off.
 */
#include "presentation/services/interstitial_choice.h"

#include "platform/prefs.h"

namespace qv {

bool InterstitialsChosen() {
    return PlayerPrefs::GetInt(kInterstitialsKey, 0) > 0;
}

void ChooseInterstitials(bool on) {
    PlayerPrefs::SetInt(kInterstitialsKey, on ? 1 : 0);
}

}  // namespace qv
