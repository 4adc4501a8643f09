/*
 * Builds a booster's footer button and ties it to that booster. MakeBoosterButtonFactory supplies
 * the function the footer calls per catalog entry; it finds the booster and hands it to Create,
 * which assembles the picture, ring, counter and click handler. Start then subscribes to the
 * booster's events, so count and ring follow its state, and a click goes back to the booster.
 * OnDestroy undoes the subscription.
 */
#include "presentation/hud/gui_booster_helper.h"

#include <utility>

#include "levelplay/board/game_board.h"
#include "levelplay/data/booster_kind.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "shooting/boosters/booster.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {

// The ring is a little wider than the ball so it reads as a frame, not a cover.
constexpr float kActiveMarkScale = 1.3f;

int ButtonsUnder(GameObject& parent) {
    return static_cast<int>(parent.GetComponentsInChildren<GuiBoosterHelper>(true).size());
}

}  // namespace

GuiBoosterHelper* GuiBoosterHelper::Create(Booster* booster, GameObject* parent, const Template& boosterShop,
                                           const BoosterButtonSettings& s, int index) {
    if (!parent) return nullptr;
    Runtime& rt = parent->GetRuntime();
    const std::string name = booster ? booster->Kind().name : std::string("None");
    // At least one column, since the place is divided by this number below.
    const int columns = s.columns > 0 ? s.columns : 1;
    const int place = index > 0 ? index : 0;
    const float step = s.size + s.gap;

    RectTransform& r = CreateUIElement(rt, "BoosterButton_" + name, *parent, {s.size, s.size});
    r.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    r.pivot = {0.0f, 0.0f};
    // Places fill from left to right, then upwards. With the default settings the step is 34, so
    // place 5 is column 1 of row 1 and lands at (38, 38).
    r.anchoredPosition = s.margin + Vector2{static_cast<float>(place % columns) * step,
                                            static_cast<float>(place / columns) * step};
    GameObject& go = r.gameObject();
    UIImage* icon = go.AddComponent<UIImage>();
    if (booster) icon->sprite = LookupSprite(booster->Kind().GuiImage());
    Button* button = go.AddComponent<Button>();
    // Made while the board is not taking shots: wait off like the footer's other buttons.
    if (GameBoard::Instance()) button->interactable = GameBoard::GState() == GameState::Shooting;

    RectTransform& mark =
        CreateUIElement(rt, "Active", go, {s.size * kActiveMarkScale, s.size * kActiveMarkScale});
    UIImage* ring = mark.gameObject().AddComponent<UIImage>();
    ring->sprite = LookupSprite("selector");
    ring->color = s.activeColor;
    // The ring is larger than the button and lies over it, so it must not catch the presses meant
    // for the button.
    ring->raycastTarget = false;
    mark.gameObject().SetActive(false);

    const Vector2 counterSize{s.size * 0.8f, s.counterFontSize + 4.0f};
    // Moves the count towards the lower right: for size 32 and font size 15 the offset is about
    // (10.2, -9.4).
    RectTransform& counter = CreateUIElement(rt, "Count", go, counterSize,
                                             {s.size * 0.32f, -s.size * 0.5f + counterSize.y * 0.35f});
    UIText* text = counter.gameObject().AddComponent<UIText>();
    text->fontSize = s.counterFontSize;
    text->bold = true;
    text->wrap = false;
    text->shadow = true;
    text->alignment = TextAnchor::MiddleRight;

    auto* helper = go.AddComponent<GuiBoosterHelper>();
    helper->booster = booster;
    helper->boosterShop = boosterShop;
    helper->counterText = text;
    helper->activeMark = ring;
    helper->button = button;
    // The click handler checks a reference to the helper, as the two are separate components.
    button->onClick.Add([self = Ref<GuiBoosterHelper>(helper)] {
        if (self) self->Booster_Click();
    });
    // Shown right away; Start subscribes and keeps it current.
    if (booster) text->text = CounterString(booster->Count());
    return helper;
}

std::string GuiBoosterHelper::CounterString(int count) {
    return count <= 0 ? std::string("+") : std::to_string(count);
}

// The booster is given at creation (Create); a button made without one stays as made.
void GuiBoosterHelper::Start() {
    if (!booster) return;
    Subscribe();
    // Catches up with changes made between Create and the subscription, including a booster that
    // is already active.
    Refresh();
}

void GuiBoosterHelper::Subscribe() {
    subscribed_ = booster;
    // The id is stored so that Unsubscribe can look the booster up without reading through a
    // pointer that may be stale.
    subscribedId_ = booster->ID();
    countToken_ = booster->ChangeCountEvent.Add([this](int) { Refresh(); });
    loadToken_ = booster->LoadEvent.Add([this](int) { Refresh(); });
    activateToken_ = booster->ActivateEvent.Add([this](Booster*) {
        // The ring is switched before the event is passed on, so listeners of this button see it
        // up to date.
        ShowActive(true);
        ActivateEvent.Invoke();
    });
    deactivateToken_ = booster->DeActivateEvent.Add([this] {
        ShowActive(false);
        DeActivateEvent.Invoke();
    });
}

void GuiBoosterHelper::Unsubscribe() {
    // The handlers are removed only while the id still leads to the same booster. subscribed_ is
    // used because the public booster field may have been reassigned since Start.
    if (subscribed_ && Booster::Find(subscribedId_) == subscribed_) {
        subscribed_->ChangeCountEvent.Remove(countToken_);
        subscribed_->LoadEvent.Remove(loadToken_);
        subscribed_->ActivateEvent.Remove(activateToken_);
        subscribed_->DeActivateEvent.Remove(deactivateToken_);
    }
    subscribed_ = nullptr;
}

bool GuiBoosterHelper::BoosterAlive() const {
    return booster && Booster::Find(booster->ID()) == booster;
}

void GuiBoosterHelper::Refresh() {
    if (!BoosterAlive()) return;
    if (UIText* t = counterText.Get()) t->text = CounterString(booster->Count());
    ShowActive(booster->IsActive());
}

void GuiBoosterHelper::ShowActive(bool active) {
    if (UIGraphic* mark = activeMark.Get()) mark->gameObject().SetActive(active);
}

void GuiBoosterHelper::Booster_Click() {
    if (!BoosterAlive()) return;
    booster->BoosterActivateOrShop(boosterShop);
}

void GuiBoosterHelper::OnDestroy() {
    // Tweens on this object are cancelled and the handlers removed, because the latter capture a
    // bare this and would be called after its end.
    SimpleTween::Cancel(&gameObject(), false);
    Unsubscribe();
}

FooterGUIController::ButtonFactory MakeBoosterButtonFactory(BoosterShopMaker shopFor,
                                                            BoosterButtonSettings settings) {
    return
        [shopFor = std::move(shopFor), settings](const BoosterKind& kind, GameObject& parent) -> GameObject* {
            // A catalog entry without a booster in the scene yields no button.
            Booster* booster = Booster::Find(kind.ID());
            if (!booster) return nullptr;
            const Template shop = shopFor ? shopFor(booster) : Template{};
            GuiBoosterHelper* helper =
                GuiBoosterHelper::Create(booster, &parent, shop, settings, ButtonsUnder(parent));
            return helper ? &helper->gameObject() : nullptr;
        };
}

}  // namespace qv
