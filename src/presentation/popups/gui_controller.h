#pragma once
// The scene's window manager: the catalogue of window templates (found by description), the
// windows open now, and modal messages. Windows are made on the controller's own canvas, above
// the play field; each window's full-screen dimmer takes the pointer, so nothing beneath an open
// window can be pressed. A closed window is destroyed when its closing animation ends.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levelplay/board/board_services.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/template.h"
#include "progression/message_box.h"

namespace qv {

class PopUpsController;
class WarningMessController;

class GuiController final : public Component, public IPopups, public IMessageBox {
public:
    using Callback = std::function<void()>;
    using WindowCallback = std::function<void(PopUpsController*)>;

    static constexpr int kTargetFrameRate = 35;
    static constexpr const char* kOpenSound = "window_open";
    static constexpr const char* kCloseSound = "window_close";
    static constexpr float kSoundDelay = 0.2f;

    static GuiController* Instance();

    // --- configuration ---
    // Window templates; a template's name is the description it is found by.
    std::vector<Template> templates;
    Template messageTemplate;
    // Plays a named clip (the scene's sound player); unset plays nothing.
    std::function<void(const std::string& clip)> playSound;

    // --- IPopups (the board) ---
    void ShowPopUp(const Template& window, Continuation onClose) override;
    void ShowPopUpByDescription(const std::string& description) override;
    GameObject* CreateWindow(const Template& window) override;

    // --- windows ---
    PopUpsController* ShowPopUp(const Template& window);
    PopUpsController* ShowPopUp(const Template& window, WindowCallback openCallBack,
                                WindowCallback closeCallBack);
    PopUpsController* ShowPopUp(const Template& window, GameObject* parent, WindowCallback openCallBack,
                                WindowCallback closeCallBack);
    PopUpsController* ShowPopUp(const Template& window, GameObject* parent, Vector2 position,
                                WindowCallback openCallBack, WindowCallback closeCallBack);
    // The open window of this description if there is one (not closing), else a new one.
    PopUpsController* ShowWindowByDescription(const std::string& description);
    // The window of this description that is up (opening or open, not closing), or nullptr.
    PopUpsController* OpenWindowByDescription(const std::string& description) const;
    // The first template of this description, or nullptr (logged).
    const Template* FindTemplate(const std::string& description) const;
    // The first open window of this description, or nullptr (logged).
    PopUpsController* GetPopUpWindowByDescription(const std::string& description) const;
    std::vector<PopUpsController*> GetAllPopUps() const;
    bool HasNoPopUp() const;
    bool IsActive() const { return isActive_; }
    void SetControlActivity(bool activity);
    // Makes a window without showing it; its controls start switched off.
    PopUpsController* MakeWindow(const Template& window, GameObject* parent,
                                 std::optional<Vector2> position = std::nullopt);

    // --- messages ---
    WarningMessController* ShowMessageWithCloseButton(const std::string& caption, const std::string& message,
                                                      Callback cancelCallBack);
    WarningMessController* ShowMessageWithYesCloseButton(const std::string& caption,
                                                         const std::string& message, Callback yesCallBack,
                                                         Callback cancelCallBack);
    WarningMessController* ShowMessageWithYesNoButton(const std::string& caption, const std::string& message,
                                                      Callback yesCallBack, Callback noCallBack);
    WarningMessController* ShowMessageWithYesNoCloseButton(const std::string& caption,
                                                           const std::string& message, Callback yesCallBack,
                                                           Callback cancelCallBack, Callback noCallBack);
    // A message without buttons that runs completeCallBack after showTime seconds and closes.
    WarningMessController* ShowMessage(const Template& message, const std::string& caption,
                                       const std::string& text, float showTime, Callback completeCallBack);
    // IMessageBox, with the standard message template: a message with OK that stays until the
    // player presses it, and a timed one.
    void ShowNotice(const std::string& caption, const std::string& text, Callback closed) override;
    void ShowMessage(const std::string& caption, const std::string& text, float showTime,
                     Callback closed) override;
    WarningMessController* CreateMessage(const Template& message, const std::string& caption,
                                         const std::string& text, Callback yesCallBack,
                                         Callback cancelCallBack, Callback noCallBack);

    void PopUpOpenEventHandler(PopUpsController* window);
    void PopUpCloseEventHandler(PopUpsController* window);

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Ref<PopUpsController>> popupsList_;
    bool isActive_ = true;
    bool duplicate_ = false;
};

// The frame rate the application aims for; the window back end paces its frames to it.
namespace Application {
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
}  // namespace Application

}  // namespace qv
