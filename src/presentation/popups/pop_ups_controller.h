#pragma once
// The base of every window: opens and closes once each through the window's fader, switches its
// controls off while it moves, plays the open and close sounds and reports both ends. Windows of
// the game derive from it and fill their contents in RefreshWindow.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "platform/template.h"

namespace qv {

class GuiController;
class GuiFader_v2;
class ModalLayer;
class MatchPlayer;
class UIImage;
class UIText;

class PopUpsController : public Component {
public:
    using WindowCallback = std::function<void(PopUpsController*)>;

    // Key by which templates and open windows are found ("victory", "failed", "ShopLife").
    std::string description;
    // Sound clip names; empty ones use the controller's standard window sounds.
    std::string openClip;
    std::string closeClip;
    bool playOpen = true;
    bool playClose = true;
    // The player's current level when the window was made.
    int level = 0;

    Event<PopUpsController*> OpenEvent;
    Event<PopUpsController*> CloseEvent;

    bool IsVisible() const { return isVisible_; }
    bool IsOpened() const { return open_; }
    bool IsClosing() const { return close_; }

    void ShowWindow() { ShowWindow(playOpen); }
    void ShowWindow(bool playSound);
    void CloseWindow() { CloseWindow(playClose); }
    void CloseWindow(bool playSound);
    // After delay seconds: completeCallBack (before the closing animation starts), then close.
    void CloseWindow(float delay, std::function<void()> completeCallBack = nullptr);

    // Shows a window of this template through the scene's controller; nullptr without one.
    static PopUpsController* CreateWindow(const Template& window);
    // Shown only from the seventh level on, and closed again after closeTime seconds when > 0.
    static PopUpsController* CreateWindowAndClose(const Template& window, float closeTime);

    // Fills the window; runs at the start of every ShowWindow.
    virtual void RefreshWindow() {}
    void SetControlActivity(bool activity);
    void PopUpInit(WindowCallback openDel, WindowCallback closeDel);
    static void SetTextString(UIText* text, const std::string& value);
    static void SetImageSprite(UIImage* image, SpritePtr sprite);
    virtual bool IsSceneObject() const { return false; }

    GuiController* MGui() const { return gui_.Get(); }
    MatchPlayer* MPlayer() const;
    GuiFader_v2* Fader() const;

protected:
    void Awake() override;

private:
    friend class GuiController;
    void PlaySound(const std::string& clip, bool opening);

    Ref<GuiController> gui_;
    Ref<ModalLayer> layer_;
    bool open_ = false;
    bool close_ = false;
    bool isVisible_ = false;
};

}  // namespace qv
