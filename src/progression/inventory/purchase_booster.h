#pragma once
// Buying boosters with coins: the shop's buy buttons call Purchase. Nothing is bought and no coins
// are taken without enough coins or without a booster; FailedEvent tells the window so.

#include "platform/component.h"
#include "platform/event.h"

namespace qv {

class Booster;
class MatchPlayer;

struct PurchaseBoosterPack {
    Booster* booster = nullptr;
    int count = 1;
    int price = 5;
    Event<> CompleteEvent;
    Event<> FailedEvent;
    // The profile to pay from; unset: MatchPlayer::Instance().
    MatchPlayer* player = nullptr;

    void Purchase();
};

// The same purchase as a component, for a buy button placed in a scene.
class PurchaseBooster final : public Component, public PurchaseBoosterPack {};

}  // namespace qv
