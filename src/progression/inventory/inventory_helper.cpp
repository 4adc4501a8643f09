/*
 * Passes reward calls from the scene on to the profile or a booster, and drops them silently when
 * that target is null. AddCoinsGC alone has a choice of route: the coins fly-in if one is set,
 * otherwise AddCoins.
 */
#include "progression/inventory/inventory_helper.h"

#include "platform/runtime.h"
#include "progression/profile/match_player.h"
#include "shooting/boosters/booster.h"

namespace qv {

namespace {
struct CoinsHook {
    std::function<void(int, bool, float)> fn;
};
}  // namespace

std::function<void(int, bool, float)>& InventoryHelper::CoinsGUIController() {
    // Returned by reference so that the display can assign its function here; while it is empty,
    // AddCoinsGC takes the direct route.
    return CurrentState<CoinsHook>().fn;
}

MatchPlayer* InventoryHelper::Player() const {
    return player ? player : MatchPlayer::Instance();
}

void InventoryHelper::AddCoins(int count) {
    if (MatchPlayer* p = Player()) p->AddCoins(count);
}

void InventoryHelper::AddCoinsGC(int count) {
    if (auto& flyIn = CoinsGUIController())
        flyIn(count, true, coinsAnimDelay);
    else
        AddCoins(count);
}

void InventoryHelper::AddLife(int count) {
    if (MatchPlayer* p = Player()) p->AddLifes(count);
}

void InventoryHelper::SetInfiniteLife(int count) {
    if (MatchPlayer* p = Player()) p->StartInfiniteLife(count);
}

void InventoryHelper::AddBooster(Booster* booster) {
    if (booster) booster->AddCount(1);
}

void InventoryHelper::AddBooster_5(Booster* booster) {
    if (booster) booster->AddCount(5);
}

}  // namespace qv
