#pragma once
// Small components bound to buttons and animations: show a window (a fixed or a random one), hide
// an element, run a callback at the end of an animation, and show a message that closes itself.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/template.h"

namespace qv {

class GuiController;
class WarningMessController;

class ShowGuiPopUp final : public Component {
public:
    void ShowPopUp(const Template& popUp);

private:
    Ref<GuiController> gui_;
};

class ShowRandomGuiPopUp final : public Component {
public:
    std::vector<Template> popUps;
    void ShowRandomPopUp();

private:
    Ref<GuiController> gui_;
};

class ClosePopUP final : public Component {
public:
    Ref<GameObject> PopUP;
    void Close();
};

class AnimCallBack final : public Component {
public:
    void SetEndCallBack(std::function<void()> callback) { endCallBack_ = std::move(callback); }
    void EndCallBack();

private:
    std::function<void()> endCallBack_;
};

class ShowSelfClosingMessage final : public Component {
public:
    // Unset uses the controller's standard message.
    Template messageTemplate;
    std::string caption = "Succesfull!!!";
    std::string message;
    float showTime = 3.0f;

    // With a Yes button that only closes.
    WarningMessController* ShowMesssage();
    // Without buttons, closing after showTime seconds.
    WarningMessController* ShowSelfClosingMesssage();

private:
    const Template& MessageTemplate() const;
};

}  // namespace qv
