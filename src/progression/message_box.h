#pragma once
// The few things progression asks of the popup windows: a timed message and opening a popup by
// its description. The window system implements it; tests record the calls.

#include <functional>
#include <string>

namespace qv {

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // Shows caption and text for displayTime seconds, then calls closed (which may be empty).
    virtual void ShowMessage(const std::string& caption, const std::string& text, float displayTime,
                             std::function<void()> closed) = 0;
    virtual void ShowPopUpByDescription(const std::string& description) = 0;
};

}  // namespace qv
