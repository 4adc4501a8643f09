#pragma once
// One booster's button in the level footer: the ball's icon, how many the player owns ("+" when
// none, the shop's sign), a ring while the booster is loaded in the launcher. A press loads the
// booster, cancels it when it is already loaded, or opens the shop from level 4 with none owned.
// The footer switches every button off outside the shooting state.

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "platform/template.h"
#include "presentation/hud/footer_gui_controller.h"

namespace qv {

class Booster;
class Button;
class UIGraphic;
class UIText;

// A compact grid in the footer's bottom-left corner, clear of the launcher, the next bubble, the
// level character and the gear button (canvas units of the 540 x 960 design size).
struct BoosterButtonSettings {
    float size = 32.0f;
    float gap = 2.0f;
    int columns = 4;
    Vector2 margin{4.0f, 4.0f};
    float counterFontSize = 15.0f;
    Color activeColor{1.0f, 0.86f, 0.30f, 1.0f};
};

class GuiBoosterHelper final : public Component {
public:
    // The button for the booster under parent, at grid place index; none without a parent.
    static GuiBoosterHelper* Create(Booster* booster, GameObject* parent, const Template& boosterShop = {},
                                    const BoosterButtonSettings& settings = {}, int index = 0);

    // --- configuration ---
    Booster* booster = nullptr;
    // Opened from level 4 when none are owned; unset: a press with none owned does nothing.
    Template boosterShop;
    Ref<UIText> counterText;
    Ref<UIGraphic> activeMark;
    Ref<Button> button;

    Event<> ActivateEvent;
    Event<> DeActivateEvent;

    void Refresh();
    void Booster_Click();
    // "+" when none are owned, else the count.
    static std::string CounterString(int count);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ShowActive(bool active);
    // The booster still is the program's one of its id (a fresh program state drops them all).
    bool BoosterAlive() const;

    Booster* subscribed_ = nullptr;
    int subscribedId_ = 0;
    EventToken countToken_{};
    EventToken loadToken_{};
    EventToken activateToken_{};
    EventToken deactivateToken_{};
};

// The footer's button maker (LevelHudSettings.createBoosterButton): a button for every catalog
// booster the scene's boosters know, laid out one after another in the grid of the settings.
// shopFor gives the shop window of a booster; unset: none.
using BoosterShopMaker = std::function<Template(Booster*)>;
FooterGUIController::ButtonFactory MakeBoosterButtonFactory(BoosterShopMaker shopFor = {},
                                                            BoosterButtonSettings settings = {});

}  // namespace qv
