#pragma once
// Whether a level can be entered, and "Sorry!" and why, shown until the player dismisses it, then
// the life shop: what the map, the next-level button and the shop's own buy button say when a life
// cannot be had.

#include <string>

namespace qv {

class IMessageBox;
class MatchPlayer;

inline constexpr const char* kLifeShopPopup = "lifeshop";

// A life left, or lives not needed at all (the level list's unlimited flag).
bool HasLifeToPlay(const MatchPlayer* player);

// Nothing without a message box.
void ShowSorryThenLifeShop(IMessageBox* box, const std::string& text);

// The one check on every way into a level (the map's buttons, "Play N", the level windows' Next,
// Replay and Retry): true with a life to play; otherwise "Sorry! You have no lifes." and then the
// life shop, and false.
bool CheckLifeToEnterLevel(const MatchPlayer* player, IMessageBox* box);

}  // namespace qv
