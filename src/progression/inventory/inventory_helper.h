#pragma once
// Reward hooks for buttons and events configured in scenes: coins, lives, infinite life, boosters.

#include <functional>

#include "platform/component.h"

namespace qv {

class Booster;
class MatchPlayer;

class InventoryHelper final : public Component {
public:
    float coinsAnimDelay = 0.0f;
    // The coins display's fly-in (count, animate, delay) of the current runtime's scene, once the
    // head-up display offers one; unset: the coins go to the profile directly.
    static std::function<void(int, bool, float)>& CoinsGUIController();
    // The profile; unset: MatchPlayer::Instance().
    MatchPlayer* player = nullptr;

    void AddCoins(int count);
    void AddCoinsGC(int count);
    void AddLife(int count);
    void SetInfiniteLife(int count);
    void AddBooster(Booster* booster);
    void AddBooster_5(Booster* booster);

private:
    MatchPlayer* Player() const;
};

}  // namespace qv
