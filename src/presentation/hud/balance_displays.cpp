/*
 * Builds the coin balance and the lives counter in code: a group sized by the scale, pictures and
 * labels inside it, and a controller component whose fields point at those children. The coin
 * burst is added in a separate call to a balance that already exists, because its target is the
 * icon inside that balance. Both balance builders return their controller to the caller.
 */
#include "presentation/hud/balance_displays.h"

#include <string>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/coin_proc_anim.h"
#include "presentation/hud/coins_gui_controller.h"
#include "presentation/hud/life_gui_controller.h"
#include "progression/profile/match_player.h"

namespace qv {

namespace {

// The layout at scale 1, in canvas units.
constexpr Vector2 kCoinsSize{200.0f, 56.0f};
constexpr Vector2 kLifesSize{200.0f, 56.0f};

// The size is multiplied by the scale but the position is not: at scale 0.5 a group of 200 by 56
// becomes 100 by 28 and keeps place.position as given. The scale is not set on the group itself,
// so callers multiply the sizes and offsets of the children too.
RectTransform& Group(Runtime& rt, GameObject& parent, const std::string& name, Vector2 size,
                     const BalanceDisplayPlace& place) {
    RectTransform& r = CreateUIElement(rt, name, parent, size * place.scale);
    r.Anchor(place.anchor, size * place.scale, place.position);
    return r;
}

UIImage& Picture(Runtime& rt, GameObject& parent, const std::string& name, const std::string& sprite,
                 float size, Vector2 at) {
    RectTransform& r = CreateUIElement(rt, name, parent, {size, size}, at);
    auto* image = r.gameObject().AddComponent<UIImage>();
    image->sprite = LookupSprite(sprite);
    // The picture is decoration and must not catch presses meant for what lies beneath it.
    image->raycastTarget = false;
    return *image;
}

UIText& Label(Runtime& rt, GameObject& parent, const std::string& name, float fontSize, Vector2 at,
              Vector2 size, TextAnchor alignment, bool bold) {
    RectTransform& r = CreateUIElement(rt, name, parent, size, at);
    auto* text = r.gameObject().AddComponent<UIText>();
    text->fontSize = fontSize;
    text->bold = bold;
    text->shadow = true;
    // Keeps a long number on one line instead of breaking it.
    text->wrap = false;
    text->alignment = alignment;
    text->raycastTarget = false;
    return *text;
}

}  // namespace

CoinsGUIController& AddCoinBalance(Runtime& rt, GameObject& parent, const BalanceDisplayPlace& place,
                                   MatchPlayer* player) {
    const float s = place.scale;
    GameObject& group = Group(rt, parent, "CoinBalance", kCoinsSize, place).gameObject();
    // AddCoinBurst finds this child by its name, so the two strings must stay the same.
    Picture(rt, group, "CoinIcon", "coin_icon", 48.0f * s, Vector2{-74.0f, 0.0f} * s);
    auto* coins = group.AddComponent<CoinsGUIController>();
    coins->player = player;
    coins->balanceAmountText = &Label(rt, group, "Coins", 32.0f * s, Vector2{24.0f, 0.0f} * s,
                                      Vector2{140.0f, 50.0f} * s, TextAnchor::MiddleLeft, true);
    coins->balanceAmountText->text = "0";
    // A balance of many digits shrinks to its box.
    coins->balanceAmountText->minFontSize = 18.0f * s;
    return *coins;
}

// Needs a balance built by AddCoinBalance, or one with a child of the same icon name. The burst
// gets a canvas of its own, so its sorting order is chosen apart from that of the balance.
void AddCoinBurst(Runtime& rt, CoinsGUIController& balance, int sortingOrder) {
    Canvas& canvas = CreateCanvas(rt, "CoinBurst", sortingOrder);
    RectTransform& origin = CreateUIElement(rt, "Origin", canvas.gameObject(), {0, 0}, {0, 60});
    auto* burst = origin.gameObject().AddComponent<CoinProcAnim>();
    burst->coinsCount = 8;
    burst->maxOffset = {110.0f, 70.0f};
    burst->moveTime = 0.6f;
    burst->randomSpeed = 0.4f;
    burst->target = balance.gameObject().FindChild("CoinIcon");
    // The burst keeps the template function after this call returns, so the runtime must outlive
    // the burst.
    Runtime* runtime = &rt;
    burst->coinTemplates = {
        Template{"Coin", [runtime](GameObject* parent) -> GameObject& {
                     return Picture(*runtime, *parent, "Coin", "coin_icon", 40.0f, {}).gameObject();
                 }}};
    balance.coinAnim = burst;
    balance.burstOnGain = true;
}

LifeGUIController& AddLivesCounter(Runtime& rt, GameObject& parent, const BalanceDisplayPlace& place,
                                   MatchPlayer* player) {
    const float s = place.scale;
    GameObject& group = Group(rt, parent, "Lifes", kLifesSize, place).gameObject();
    auto* life = group.AddComponent<LifeGUIController>();
    life->player = player;
    life->lifesGroup = &group;
    const Vector2 heartAt = Vector2{-70.0f, 4.0f} * s;
    Picture(rt, group, "Heart", "life_heart", 56.0f * s, heartAt);
    // Lies exactly over the plain heart and starts switched off. The controller is given this
    // picture but not the plain one.
    UIImage& infinite = Picture(rt, group, "InfiniteHeart", "life_infinite", 56.0f * s, heartAt);
    infinite.SetEnabled(false);
    life->infiniteIcon = &infinite;
    // Placed relative to the heart: at scale 1, (-70, 4) + (0, 2) gives (-70, 6).
    life->lifesText = &Label(rt, group, "LifesCount", 26.0f * s, heartAt + Vector2{0.0f, 2.0f} * s,
                             Vector2{56.0f, 40.0f} * s, TextAnchor::MiddleCenter, true);
    life->lifesText->text = "5";
    life->timerText = &Label(rt, group, "LifeTimer", 22.0f * s, Vector2{24.0f, 4.0f} * s,
                             Vector2{120.0f, 40.0f} * s, TextAnchor::MiddleCenter, false);
    return *life;
}

}  // namespace qv
