#pragma once
// The coin balance: a counter that counts rises up (at 100 coins a second, between 1 and 3
// seconds) and shows falls at once, and the coin burst when coins are given with a show.

#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "toolkit/tween/tween_int_value.h"

namespace qv {

class CoinProcAnim;
class MatchPlayer;
class UIText;

class CoinsGUIController final : public Component {
public:
    static constexpr float kMinCountTime = 1.0f;
    static constexpr float kMaxCountTime = 3.0f;
    static constexpr int kCoinsPerSecond = 100;

    // --- configuration ---
    Ref<UIText> balanceAmountText;
    Ref<CoinProcAnim> coinAnim;
    // The scene's profile unless set.
    Ref<MatchPlayer> player;
    // Every rise of the balance (a reward, a win, a purchase of coins) plays the coin burst, so
    // coins gained anywhere are seen arriving; AddCoinsToPlayer then plays no second one.
    bool burstOnGain = false;

    void RefreshBalance();
    void AddCoinsToPlayer(int coins, bool showCoinsAnimation, float delay);
    void ChangeBalanceHandler(int newBalance);
    void LoadBalanceHandler(int newBalance);

    // "0" for a balance of 0 or less.
    static std::string BalanceText(int balance);
    TweenIntValue* CoinsTween() const { return coinsTween.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Connect(MatchPlayer& profile);
    void Show(int balance);

    std::unique_ptr<TweenIntValue> coinsTween;
    Ref<MatchPlayer> followed_;
    EventToken changeToken_ = 0;
    EventToken loadToken_ = 0;
    int lastBalance_ = 0;
};

}  // namespace qv
