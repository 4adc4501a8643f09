#pragma once
// A modal message: a caption, a text and up to three buttons (Yes, No, Close). The pressed button
// is kept as the answer, and the window closes.

#include <string>

#include "platform/object_ref.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv {

class Button;
class UIText;

enum class MessageAnswer : int { None = 0, Yes = 1, Cancel = 2, No = 3 };

class WarningMessController final : public PopUpsController {
public:
    Ref<UIText> caption;
    Ref<UIText> message;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Button> cancelButton;
    // Gap between the buttons shown, which sit centred in one row.
    float buttonSpacing = 20.0f;

    MessageAnswer Answer() const { return answer_; }
    std::string Caption() const;
    void SetCaption(const std::string& text);
    std::string Message() const;
    void SetMessageText(const std::string& text);

    void SetMessage(const std::string& captionText, const std::string& messageText, bool yesButtonActive,
                    bool cancelButtonActive, bool noButtonActive);
    void Yes_Click() { Press(MessageAnswer::Yes); }
    void No_Click() { Press(MessageAnswer::No); }
    void Cancel_Click() { Press(MessageAnswer::Cancel); }

private:
    void ArrangeButtons();
    void Press(MessageAnswer answer);
    MessageAnswer answer_ = MessageAnswer::None;
};

}  // namespace qv
