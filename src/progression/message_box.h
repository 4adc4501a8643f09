#pragma once
// The few things progression asks of the popup windows: a message, timed or waiting for the
// player, and opening a popup by its description. The window system implements it; tests record
// the calls.

#include <functional>
#include <string>

namespace qv {

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // Shows caption and text for displayTime seconds, then calls closed (which may be empty).
    virtual void ShowMessage(const std::string& caption, const std::string& text, float displayTime,
                             std::function<void()> closed) = 0;
    // Shows caption and text until the player dismisses it with OK, then calls closed. What went
    // wrong stays on screen until it has been read. Without a window system: a timed message.
    virtual void ShowNotice(const std::string& caption, const std::string& text,
                            std::function<void()> closed) {
        ShowMessage(caption, text, 1.5f, std::move(closed));
    }
    virtual void ShowPopUpByDescription(const std::string& description) = 0;
};

}  // namespace qv
