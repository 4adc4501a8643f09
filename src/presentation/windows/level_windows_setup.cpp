/*
 * Puts together the popup side of a level scene. InstallLevelWindows creates the canvas and its
 * GuiController, copies the settings into one context, lets UseProgramServices fill the gaps and
 * then makes the templates. The templates share that context through a shared pointer, so the
 * windows built from them see the same services and profile.
 */
#include "presentation/windows/level_windows_setup.h"

#include <memory>

#include "levelplay/result/win_controller.h"
#include "platform/ads.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/services/ad_music.h"
#include "presentation/services/ads_control.h"
#include "presentation/sound/window_sounds.h"
#include "presentation/ui/ui_touch_bridge.h"
#include "progression/profile/match_player.h"

namespace qv {

namespace {

// Keeps the stand-in advertising provider alive as long as the windows' canvas.
class OwnedAds final : public Component {
public:
    NoAds ads;
};

}  // namespace

LevelWindows InstallLevelWindows(Runtime& rt, const LevelWindowsSettings& settings) {
    // The touch bridge comes only with a newly made event system; a runtime that already has one
    // keeps its own setup.
    if (!UIEventSystem::Of(rt)) {
        GameObject& events = rt.CreateObject("EventSystem");
        events.AddComponent<UIEventSystem>();
        events.AddComponent<UITouchBridge>();
    }
    Canvas& canvas = CreateCanvas(rt, "PopUpsCanvas", settings.canvasSortingOrder);
    auto* gui = canvas.gameObject().AddComponent<GuiController>();
    gui->playSound = settings.playSound;

    auto context = std::make_shared<LevelWindowContext>();
    context->player = settings.player;
    context->winController = settings.winController;
    context->board = settings.board;
    context->ads = settings.ads;
    context->analytics = settings.analytics;
    context->loadScene = settings.loadScene;
    context->forceStopMusic = settings.forceStopMusic;
    context->playCurrentMusic = settings.playCurrentMusic;
    context->levelCharacters = settings.levelCharacters;
    // Runs after the settings are copied, since it fills only what they left unset.
    UseProgramServices(*gui, *context);

    LevelWindows out;
    // Both fields point to the same controller, once as itself and once through its IPopups
    // interface.
    out.gui = gui;
    out.popups = gui;
    out.context = context;
    out.missionWindow = MissionWindowTemplate(context);
    out.almostPU = AlmostWindowTemplate(context, settings.almost);
    gui->messageTemplate = MessageWindowTemplate();
    // The almost-lost and mission templates are registered here and also returned in out, so the
    // board and the controller use the same ones.
    gui->templates = {
        VictoryWindowTemplate(context),  LossWindowTemplate(context),         out.almostPU, out.missionWindow,
        ShopLifeWindowTemplate(context), LifeShopWindowTemplate(context, gui)};
    return out;
}

// A field that is already set is left alone, so a second call with the same pair changes nothing
// and adds no second provider.
void UseProgramServices(GuiController& gui, LevelWindowContext& context) {
    // The program's advertising service when there is one (it outlives the scene).
    if (!context.ads) context.ads = AdsControl::Instance();
    // The provider is a member of a component on the controller's object, so this raw pointer is
    // valid only as long as that component lives.
    if (!context.ads) context.ads = &gui.gameObject().AddComponent<OwnedAds>()->ads;
    if (!context.forceStopMusic) context.forceStopMusic = StopMusicForAd;
    if (!context.playCurrentMusic) context.playCurrentMusic = ResumeMusicAfterAd;
    // InstallLevelWindows leaves messages unset, so there the controller itself shows them.
    if (!context.messages) context.messages = &gui;
    if (!gui.playSound) gui.playSound = PlayWindowSound;
}

}  // namespace qv
