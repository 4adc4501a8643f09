/*
 * Takes a window through one opening and one closing. ShowWindow fills the contents, requests the
 * sound and starts the fader; controls, visibility and OpenEvent follow when the fade ends.
 * CloseWindow switches the controls off first and raises CloseEvent after the fade out. Without a
 * fader both ends are reported inside the call itself.
 */
#include "presentation/popups/pop_ups_controller.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/gui_fader_v2.h"
#include "progression/profile/match_player.h"
#include "toolkit/tween/tween_ext.h"

namespace qv {

void PopUpsController::Awake() {
    level = MatchPlayer::CurrentLevel();
    // Every window takes all input from its creation; its keys answer once it has opened.
    layer_ = gameObject().AddComponent<ModalLayer>();
    layer_->ready = false;
}

MatchPlayer* PopUpsController::MPlayer() const {
    return MatchPlayer::Instance();
}

GuiFader_v2* PopUpsController::Fader() const {
    return gameObject().GetComponentInChildren<GuiFader_v2>(true);
}

// The window's own clip wins over the standard one. The delay is bound to the controller's object
// and captures no window, so the sound does not depend on the window still existing.
void PopUpsController::PlaySound(const std::string& clip, bool opening) {
    GuiController* gui = gui_.Get();
    if (!gui) gui = GuiController::Instance();
    if (!gui || !gui->playSound) return;
    std::string name =
        !clip.empty() ? clip : (opening ? GuiController::kOpenSound : GuiController::kCloseSound);
    Ref<GuiController> g(gui);
    TweenExt::DelayAction(&gui->gameObject(), GuiController::kSoundDelay, [g, name] {
        if (g && g->playSound) g->playSound(name);
    });
}

void PopUpsController::ShowWindow(bool playSound) {
    if (open_) return;
    open_ = true;
    // Contents are filled before the fade starts, so the window appears already complete.
    RefreshWindow();
    playOpen = playSound;
    if (playSound) PlaySound(openClip, true);
    Ref<PopUpsController> self(this);
    auto opened = [self] {
        if (!self) return;
        // Controls and visibility are set before the event, so OpenEvent handlers find the window
        // usable.
        self->SetControlActivity(true);
        self->isVisible_ = true;
        if (ModalLayer* layer = self->layer_.Get()) layer->ready = true;
        self->OpenEvent.Invoke(self.Get());
    };
    if (GuiFader_v2* f = Fader()) {
        f->FadeIn(0.0f, opened);
    } else {
        opened();
    }
}

void PopUpsController::CloseWindow(bool playSound) {
    if (close_) return;
    close_ = true;
    // Switched off before the animation, so a button cannot be pressed again while the window
    // leaves.
    SetControlActivity(false);
    if (ModalLayer* layer = layer_.Get()) layer->released = true;
    playClose = playSound;
    if (playSound) PlaySound(closeClip, false);
    Ref<PopUpsController> self(this);
    auto closed = [self] {
        if (!self) return;
        self->isVisible_ = false;
        self->CloseEvent.Invoke(self.Get());
    };
    if (GuiFader_v2* f = Fader()) {
        f->FadeOut(0.0f, closed);
    } else {
        closed();
    }
}

void PopUpsController::CloseWindow(float delay, std::function<void()> completeCallBack) {
    GuiController* gui = gui_.Get();
    if (!gui) gui = GuiController::Instance();
    GameObject* owner = gui ? &gui->gameObject() : &gameObject();
    Ref<PopUpsController> self(this);
    // The callback runs even if the window has been destroyed during the wait. The window is
    // checked only after it, since the callback itself may destroy the window.
    TweenExt::DelayAction(owner, delay, [self, done = std::move(completeCallBack)] {
        if (done) done();
        if (self) self->CloseWindow();
    });
}

PopUpsController* PopUpsController::CreateWindow(const Template& window) {
    GuiController* gui = GuiController::Instance();
    return gui ? gui->ShowPopUp(window) : nullptr;
}

PopUpsController* PopUpsController::CreateWindowAndClose(const Template& window, float closeTime) {
    Log::Debug("POPUPLEVEL: ", MatchPlayer::CurrentLevel());
    // Level 5 yields nullptr and level 6 shows the window, so callers must accept a null result.
    if (MatchPlayer::CurrentLevel() < 6) return nullptr;
    PopUpsController* w = CreateWindow(window);
    // A float argument selects the delayed overload, not the bool one that closes at once.
    if (w && closeTime > 0.0f) w->CloseWindow(closeTime);
    return w;
}

// Gives all found controls the same value and remembers no earlier state.
void PopUpsController::SetControlActivity(bool activity) {
    for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>()) s->interactable = activity;
}

// Call before ShowWindow: without a fader, OpenEvent is raised during that call.
void PopUpsController::PopUpInit(WindowCallback openDel, WindowCallback closeDel) {
    if (openDel) OpenEvent.Add(std::move(openDel));
    if (closeDel) CloseEvent.Add(std::move(closeDel));
}

void PopUpsController::SetTextString(UIText* text, const std::string& value) {
    if (text) text->text = value;
}

void PopUpsController::SetImageSprite(UIImage* image, SpritePtr sprite) {
    if (image) image->sprite = std::move(sprite);
}

}  // namespace qv
