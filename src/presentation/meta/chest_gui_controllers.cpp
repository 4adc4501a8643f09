/*
 * Drives the chest buttons. The base class waits for the chest's controller, then draws the state,
 * subscribes, and starts a pulse that runs beside the optional automatic opening. The two derived
 * classes supply what differs: which controller to ask, what the caption says and which window to
 * open. Controller events lead back to Refresh, which reads all values anew, so the button keeps
 * no copy of the progress.
 */
#include "presentation/meta/chest_gui_controllers.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/gui_controller.h"
#include "progression/analytics_log.h"
#include "progression/chests/level_chest_controller.h"
#include "progression/chests/star_chest_controller.h"
#include "progression/profile/match_player.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {
constexpr float kZoomScale = 1.2f;
constexpr float kZoomUpTime = 0.07f;
constexpr float kZoomDownTime = 0.09f;
constexpr float kPulseRest = 5.0f;
constexpr float kAutoOpenDelay = 1.0f;

// Progress as a fraction: 30 of 40 gives 0.75. A target of 0 or less counts as full, which also
// avoids dividing by zero.
float Share(int current, int target) {
    return target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f;
}
}  // namespace

// ---------------------------------------------------------------- shared

void ChestGUIControllerBase::Start() {
    // Nothing is drawn or subscribed before the controller is ready, since Subscribe uses its
    // instance without a null check.
    WhenControllerReady([this] { StartRoutine(Run()); });
}

Routine ChestGUIControllerBase::Run() {
    Refresh();
    Subscribe();
    // Runs as a routine of its own because it loops for as long as the button lives; awaited here,
    // it would keep the automatic opening from being reached.
    StartRoutine(Pulse());
    if (ChestReady() && autoShowPopUp && WindowTemplate()) {
        co_await WaitForSeconds{kAutoOpenDelay};
        OpenWindow();
    }
}

// Polls once a second while the chest is not ready. While it is, the two waits add up, so pulses
// start 5 + 1 = 6 seconds apart.
Routine ChestGUIControllerBase::Pulse() {
    while (true) {
        if (ChestReady()) {
            Zoom(nullptr);
            co_await WaitForSeconds{kPulseRest};
        }
        co_await WaitForSeconds{1.0f};
    }
}

void ChestGUIControllerBase::Zoom(std::function<void()> callback) {
    // A pulse still running is broken off first, so that two sequences do not set the picture's
    // scale at once.
    zoomSequence.Break();
    zoomSequence = TweenSeq();
    GameObject* owner = &gameObject();
    Ref<GameObject> picture = chest;
    auto scaleTo = [picture](float v) {
        if (GameObject* p = picture.Get()) p->SetLocalScale({v, v, v});
    };
    // Two beats of growing and shrinking, 2 * (0.07 + 0.09) = 0.32 seconds in all. Each step
    // passes done to its tween, so the next begins when that tween completes.
    for (int i = 0; i < 2; ++i) {
        zoomSequence.Add([owner, scaleTo](std::function<void()> done) {
            SimpleTween::Value(owner, 1.0f, kZoomScale, kZoomUpTime)
                .SetOnUpdate(scaleTo)
                .AddCompleteCallBack(done);
        });
        zoomSequence.Add([owner, scaleTo](std::function<void()> done) {
            SimpleTween::Value(owner, kZoomScale, 1.0f, kZoomDownTime)
                .SetOnUpdate(scaleTo)
                .AddCompleteCallBack(done);
        });
    }
    // Set before the sequence starts, so that the completion handler is what clears it last.
    zoomRunning_ = true;
    Ref<ChestGUIControllerBase> self(this);
    zoomSequence.OnComplete([self, callback] {
        if (ChestGUIControllerBase* s = self.Get()) s->zoomRunning_ = false;
        if (callback) callback();
    });
    zoomSequence.Start();
}

void ChestGUIControllerBase::OpenWindow() {
    GuiController* gui = GuiController::Instance();
    if (gui && WindowTemplate()) gui->ShowPopUp(WindowTemplate());
}

void ChestGUIControllerBase::OnDestroy() {
    zoomSequence.Break();
    // The zoom tweens belong to this object and not to the chest picture, so cancelling by this
    // object reaches them.
    SimpleTween::ForceCancel(&gameObject());
    Unsubscribe();
}

// ---------------------------------------------------------------- level chest

void LevelChestGUIController::WhenControllerReady(std::function<void()> then) {
    GetRuntime().Services().WhenReady<LevelChestController>(*this, [then](LevelChestController&) { then(); });
}

bool LevelChestGUIController::ChestReady() const {
    LevelChestController* c = LevelChestController::Instance();
    return c && c->TargetAchieved();
}

void LevelChestGUIController::Refresh() {
    LevelChestController* c = LevelChestController::Instance();
    if (!c) return;
    const int current = c->CurrentLevel();
    const int target = c->LevelTarget();
    // The caption names the level to reach, not the current one: a target of 20 reads "Level 20"
    // with the default prefix.
    if (UIText* t = chestLevelText.Get()) t->text = chestLevelTextPrefix + std::to_string(target);
    if (GameObject* badge = actionFlagImage.Get()) badge->SetActive(current >= target);
    ChangeProgressEvent(Share(current, target));
}

void LevelChestGUIController::Subscribe() {
    LevelChestController* c = LevelChestController::Instance();
    // Kept so that Unsubscribe goes to the same controller that issued the tokens. It stays empty
    // if the button is destroyed before the controller was ready, and Unsubscribe then does
    // nothing.
    subscribed_ = c;
    // The numbers sent with the event are ignored; Refresh asks the controller itself.
    loadToken_ = c->LoadChestEvent.Add([this](int, int) { Refresh(); });
    changeToken_ = c->ChangeChestEvent.Add([this](int, int) { Refresh(); });
}

void LevelChestGUIController::Unsubscribe() {
    if (LevelChestController* c = subscribed_.Get()) {
        c->LoadChestEvent.Remove(loadToken_);
        c->ChangeChestEvent.Remove(changeToken_);
    }
}

void LevelChestGUIController::Chest_Click() {
    LevelChestController* c = LevelChestController::Instance();
    // Read once, so the log line and the decision to open agree.
    const bool ready = c && c->TargetAchieved();
    const MatchPlayer* profile = MatchPlayer::Instance();
    Log::Debug("chest click, target: ", c ? c->LevelTarget() : 0, " : ", ready ? "True" : "False", " : ",
               profile ? profile->TopPassedLevel() + 1 : 0);
    if (ready) OpenWindow();
    Analytics::LogEvent(analytics, "Level_Chest_Enter", {{"LevelChestEnter", "EnteredChest"}});
}

// ---------------------------------------------------------------- star chest

void StarChestGUIController::WhenControllerReady(std::function<void()> then) {
    GetRuntime().Services().WhenReady<StarChestController>(*this, [then](StarChestController&) { then(); });
}

bool StarChestGUIController::ChestReady() const {
    StarChestController* c = StarChestController::Instance();
    return c && c->TargetAchieved();
}

void StarChestGUIController::Refresh() {
    StarChestController* c = StarChestController::Instance();
    if (!c) return;
    const int stars = c->StarsInChest();
    const int target = c->StarsTarget();
    // Only the caption is capped at the target: 23 stars with a target of 20 read "20/20", while
    // ChangeProgressEvent gets 23 / 20 = 1.15.
    if (UIText* t = chestStarsText.Get())
        t->text = std::to_string(std::min(stars, target)) + "/" + std::to_string(target);
    if (GameObject* badge = actionFlagImage.Get()) badge->SetActive(stars >= target);
    ChangeProgressEvent(Share(stars, target));
}

void StarChestGUIController::Subscribe() {
    StarChestController* c = StarChestController::Instance();
    subscribed_ = c;
    loadToken_ = c->LoadChestEvent.Add([this](int, int) { Refresh(); });
    changeToken_ = c->ChangeChestEvent.Add([this](int, int) { Refresh(); });
}

void StarChestGUIController::Unsubscribe() {
    if (StarChestController* c = subscribed_.Get()) {
        c->LoadChestEvent.Remove(loadToken_);
        c->ChangeChestEvent.Remove(changeToken_);
    }
}

void StarChestGUIController::Chest_Click() {
    // A click on a chest that is not ready does nothing.
    if (ChestReady()) OpenWindow();
}

}  // namespace qv
