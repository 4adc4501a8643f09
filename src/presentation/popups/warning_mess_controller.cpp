#include "presentation/popups/warning_mess_controller.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"

namespace qv {

std::string WarningMessController::Caption() const {
    return caption ? caption->text : std::string();
}

void WarningMessController::SetCaption(const std::string& text) {
    SetTextString(caption.Get(), text);
}

std::string WarningMessController::Message() const {
    return message ? message->text : std::string();
}

void WarningMessController::SetMessageText(const std::string& text) {
    SetTextString(message.Get(), text);
}

void WarningMessController::SetMessage(const std::string& captionText, const std::string& messageText,
                                       bool yesButtonActive, bool cancelButtonActive, bool noButtonActive) {
    SetCaption(captionText);
    SetMessageText(messageText);
    if (Button* b = yesButton.Get()) b->gameObject().SetActive(yesButtonActive);
    if (Button* b = cancelButton.Get()) b->gameObject().SetActive(cancelButtonActive);
    if (Button* b = noButton.Get()) b->gameObject().SetActive(noButtonActive);
}

void WarningMessController::Press(MessageAnswer answer) {
    // The first answer stands; the window is already on its way out.
    if (IsClosing()) return;
    answer_ = answer;
    CloseWindow();
}

}  // namespace qv
