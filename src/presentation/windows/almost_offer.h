#pragma once
// What both almost-lost windows do with the player's answer: pay coins (only with enough of them,
// else the "Sorry!" message and the coin shop), grant the continuation, or give up.

#include <string>

namespace qv {

class PopUpsController;
struct LevelWindowContext;

namespace AlmostOffer {

inline constexpr const char* kShopDescription = "ShopLife";

// The "current / target" count of the level target, empty without a win controller or target.
std::string TargetCountText(const LevelWindowContext& context);
// What the offer gives, as the window says it: "+30 seconds" on a timed level, else "+5 moves".
std::string OfferText(const LevelWindowContext& context, int moves);
// Extra time on a timed level, else extra moves; then the result check.
void GrantContinuation(const LevelWindowContext& context, int moves);
// With at least price coins: closes the window, takes the coins and grants the continuation, and
// returns true. Otherwise nothing is taken, the window stays and the shop follows the message.
bool PayCoins(PopUpsController& window, const LevelWindowContext& context, int price, int moves);
// Closes the window and lets the level end: the result check runs without the offer.
void GiveUp(PopUpsController& window, const LevelWindowContext& context);

}  // namespace AlmostOffer

}  // namespace qv
