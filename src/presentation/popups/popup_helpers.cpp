/*
 * Connects scene components to the shared GuiController, which makes the windows and messages. The
 * two window components keep the controller after a successful lookup, while
 * ShowSelfClosingMessage asks for it on each call. When the controller, the element to hide or the
 * callback is absent, a call does nothing, or returns null if it would return a window.
 */
#include "presentation/popups/popup_helpers.h"

#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/warning_mess_controller.h"

namespace qv {

namespace {

// The scene's controller, looked up once and then kept.
GuiController* Found(Ref<GuiController>& kept) {
    // An empty result is not final: the next call looks again.
    if (!kept) kept = Ref<GuiController>(GuiController::Instance());
    return kept.Get();
}

}  // namespace

void ShowGuiPopUp::ShowPopUp(const Template& popUp) {
    if (GuiController* g = Found(gui_)) g->ShowPopUp(popUp);
}

void ShowRandomGuiPopUp::ShowRandomPopUp() {
    // An empty list has no valid index to draw.
    if (popUps.empty()) return;
    GuiController* g = Found(gui_);
    if (!g) return;
    int i = GetRuntime().Rng().Range(0, static_cast<int>(popUps.size()));
    g->ShowPopUp(popUps[static_cast<std::size_t>(i)]);
}

void ClosePopUP::Close() {
    if (GameObject* p = PopUP.Get()) p->SetActive(false);
}

void AnimCallBack::EndCallBack() {
    if (endCallBack_) endCallBack_();
}

const Template& ShowSelfClosingMessage::MessageTemplate() const {
    if (messageTemplate) return messageTemplate;
    // The method returns a reference, so the fallback is static and outlives the call.
    static const Template none;
    GuiController* g = GuiController::Instance();
    return g ? g->messageTemplate : none;
}

WarningMessController* ShowSelfClosingMessage::ShowMesssage() {
    GuiController* g = GuiController::Instance();
    if (!g) return nullptr;
    return g->CreateMessage(
        MessageTemplate(), caption, message, [] {}, nullptr, nullptr);
}

WarningMessController* ShowSelfClosingMessage::ShowSelfClosingMesssage() {
    GuiController* g = GuiController::Instance();
    if (!g) return nullptr;
    return g->ShowMessage(MessageTemplate(), caption, message, showTime, nullptr);
}

}  // namespace qv
