/*
 * Fills a message window, lays out its buttons and records which one was pressed. SetMessage
 * writes the texts and switches the buttons on or off before ArrangeButtons places those left
 * active. The click methods go through Press, which stores the answer and closes the window.
 * Absent labels read as empty text, and absent buttons are passed over.
 */
#include "presentation/popups/warning_mess_controller.h"

#include <vector>
#include "platform/game_object.h"

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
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

// The flags come in the order yes, cancel, no, while the row on screen runs yes, no, cancel.
void WarningMessController::SetMessage(const std::string& captionText, const std::string& messageText,
                                       bool yesButtonActive, bool cancelButtonActive, bool noButtonActive) {
    SetCaption(captionText);
    SetMessageText(messageText);
    if (Button* b = yesButton.Get()) b->gameObject().SetActive(yesButtonActive);
    if (Button* b = cancelButton.Get()) b->gameObject().SetActive(cancelButtonActive);
    if (Button* b = noButton.Get()) b->gameObject().SetActive(noButtonActive);
    ArrangeButtons();
}

void WarningMessController::ArrangeButtons() {
    std::vector<RectTransform*> shown;
    for (const Ref<Button>& b : {yesButton, noButton, cancelButton}) {
        if (Button* button = b.Get(); button && button->gameObject().ActiveSelf())
            shown.push_back(&button->rectTransform());
    }
    float width = 0.0f;
    for (RectTransform* r : shown) width += r->sizeDelta.x;
    // size() is unsigned, so without the test an empty row would wrap round to a huge number of
    // gaps.
    width += buttonSpacing * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    // Two buttons 100 and 60 wide with a gap of 20 make 180: x starts at -90 and the centres fall
    // at -40 and 60.
    float x = -width * 0.5f;
    for (RectTransform* r : shown) {
        r->anchoredPosition.x = x + r->sizeDelta.x * 0.5f;
        x += r->sizeDelta.x + buttonSpacing;
    }
}

void WarningMessController::Press(MessageAnswer answer) {
    // The first answer stands; the window is already on its way out.
    if (IsClosing()) return;
    // Stored before closing, so code run by CloseWindow can already read it.
    answer_ = answer;
    CloseWindow();
}

}  // namespace qv
