#pragma once
// The coin balance and the lives, as the map's header and the level's header show them: the coin
// picture with the balance beside it, and the heart with the count on it (the heart with the lying
// eight during unlimited lives) and the refill countdown beside it ("Full" when nothing refills).
// One layout at any size: scale 1 is the map's header, smaller ones fit the level's.

#include "platform/math.h"

namespace qv {

class CoinsGUIController;
class GameObject;
class LifeGUIController;
class MatchPlayer;
class Runtime;

struct BalanceDisplayPlace {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position;
    float scale = 1.0f;
};

// A group named "CoinBalance" under parent, the balance in its text "Coins".
CoinsGUIController& AddCoinBalance(Runtime& rt, GameObject& parent, const BalanceDisplayPlace& place,
                                   MatchPlayer* player = nullptr);
// The coin burst for that balance: coins pop up in the middle of the screen and fly to the coin
// picture each time the balance rises. On a canvas of its own ("CoinBurst"), in front of the
// windows, so the coins of a reward are seen as its window closes.
void AddCoinBurst(Runtime& rt, CoinsGUIController& balance, int sortingOrder = 60);
// A group named "Lifes" under parent (hidden by the display itself when lives are unlimited).
LifeGUIController& AddLivesCounter(Runtime& rt, GameObject& parent, const BalanceDisplayPlace& place,
                                   MatchPlayer* player = nullptr);

}  // namespace qv
