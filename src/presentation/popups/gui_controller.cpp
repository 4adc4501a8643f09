/*
 * Makes windows from templates, tracks the open ones and destroys them when they close. The
 * ShowPopUp overloads lead to MakeWindow, which creates and places the window, then to Hook, which
 * ties its open and close events to the controller, and then to ShowWindow. The open event puts
 * the window in popupsList_; the close event takes it out and destroys its object. Messages follow
 * the same path through CreateMessage, whose close handler also runs the callback for the player's
 * answer. Handlers must be set before ShowWindow, or an open event could pass unnoticed.
 */
#include "presentation/popups/gui_controller.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "presentation/popups/gui_fader_v2.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/popups/warning_mess_controller.h"
#include "presentation/ui/keyboard_shortcut.h"

namespace qv {

namespace {

// The frame rate the current runtime's scenes ask for (-1: none asked).
struct FrameRateWish {
    int framesPerSecond = -1;
};

// World corners of an element as left, right, bottom, top.
void Corners(RectTransform& r, float& left, float& right, float& bottom, float& top) {
    // Corners 0 and 2 are taken as opposite ends of the rectangle; min and max keep left below
    // right and bottom below top even when the element is mirrored.
    auto c = r.GetWorldCorners();
    left = std::min(c[0].x, c[2].x);
    right = std::max(c[0].x, c[2].x);
    bottom = std::min(c[0].y, c[2].y);
    top = std::max(c[0].y, c[2].y);
}

// Places the window's panel inside the rectangle of its root, both measured in world space. The
// root gives the bounds and the panel only its size; the panel's present position and the one from
// winOptions go along for PlaceInRect to use. A fader without a panel is left where it is.
void PlaceBody(GuiFader_v2& fader, RectTransform& root) {
    RectTransform* panel = fader.guiPanel.Get();
    if (!panel) return;
    float l, r, b, t, pl, pr, pb, pt;
    Corners(root, l, r, b, t);
    Corners(*panel, pl, pr, pb, pt);
    const WindowOpions& o = fader.winOptions;
    GameObject& body = panel->gameObject();
    Vector3 custom{o.position.x, o.position.y, 0.0f};
    body.SetPosition(
        PlaceInRect(o.instantiatePosition, l, r, b, t, {pr - pl, pt - pb}, body.Position(), custom));
}

}  // namespace

int Application::TargetFrameRate() {
    return CurrentState<FrameRateWish>().framesPerSecond;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    CurrentState<FrameRateWish>().framesPerSecond = framesPerSecond;
}

GuiController* GuiController::Instance() {
    return CurrentService<GuiController>();
}

void GuiController::Awake() {
    // When the claim is refused, the controller flags itself as a duplicate, destroys its object
    // and leaves before the frame rate is touched.
    if (!ClaimUnlessLeaving(this)) {
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
    Application::SetTargetFrameRate(kTargetFrameRate);
}

void GuiController::Start() {
    popupsList_.clear();
}

// ------------------------------------------------------------------ board

void GuiController::ShowPopUp(const Template& window, Continuation onClose) {
    WindowCallback close;
    // Only a given onClose is wrapped. A lambda around an empty one would itself count as set, so
    // Hook's test would pass and the empty function would be called.
    if (onClose) close = [onClose](PopUpsController*) { onClose(); };
    ShowPopUp(window, nullptr, std::move(close));
}

void GuiController::ShowPopUpByDescription(const std::string& description) {
    ShowWindowByDescription(description);
}

GameObject* GuiController::CreateWindow(const Template& window) {
    PopUpsController* w = ShowPopUp(window);
    return w ? &w->gameObject() : nullptr;
}

// ------------------------------------------------------------------ windows

PopUpsController* GuiController::ShowPopUp(const Template& window) {
    return ShowPopUp(window, nullptr, nullptr);
}

PopUpsController* GuiController::ShowPopUp(const Template& window, WindowCallback openCallBack,
                                           WindowCallback closeCallBack) {
    return ShowPopUp(window, &gameObject(), std::move(openCallBack), std::move(closeCallBack));
}

namespace {

// Wraps the caller's callbacks so that the controller's bookkeeping runs first. When a close
// callback asks HasNoPopUp, the window it is told about is no longer counted.
void Hook(GuiController& gui, PopUpsController& w, GuiController::WindowCallback open,
          GuiController::WindowCallback close) {
    // The handlers live in the window, so they hold a Ref and test it instead of trusting that the
    // controller is still there. The caller's callback runs either way.
    Ref<GuiController> g(&gui);
    w.PopUpInit(
        [g, open = std::move(open)](PopUpsController* p) {
            if (g) g->PopUpOpenEventHandler(p);
            if (open) open(p);
        },
        [g, close = std::move(close)](PopUpsController* p) {
            if (g) g->PopUpCloseEventHandler(p);
            if (close) close(p);
        });
}

}  // namespace

PopUpsController* GuiController::ShowPopUp(const Template& window, GameObject* parent,
                                           WindowCallback openCallBack, WindowCallback closeCallBack) {
    PopUpsController* w = MakeWindow(window, parent ? parent : &gameObject());
    // When no window could be made, neither callback will run, so the null result is the caller's
    // only sign of it.
    if (!w) return nullptr;
    Hook(*this, *w, std::move(openCallBack), std::move(closeCallBack));
    w->ShowWindow();
    return w;
}

PopUpsController* GuiController::ShowPopUp(const Template& window, GameObject* parent, Vector2 position,
                                           WindowCallback openCallBack, WindowCallback closeCallBack) {
    PopUpsController* w = MakeWindow(window, parent ? parent : &gameObject(), position);
    if (!w) return nullptr;
    Hook(*this, *w, std::move(openCallBack), std::move(closeCallBack));
    w->ShowWindow();
    return w;
}

// Creates and places a window but neither hooks nor shows it: the caller must still do PopUpInit
// and then ShowWindow. It gives null when the template makes nothing or when its root object has
// no PopUpsController.
PopUpsController* GuiController::MakeWindow(const Template& window, GameObject* parent,
                                            std::optional<Vector2> position) {
    GameObject* go = window.Instantiate(parent);
    if (!go) return nullptr;
    auto* w = go->GetComponent<PopUpsController>();
    if (!w) {
        Log::Warn("window template '", window.name, "' makes no window; dropped");
        // The object already hangs under the parent, so it has to be removed here; with a null
        // result nobody else would know of it.
        GetRuntime().DestroyImmediate(go);
        return nullptr;
    }
    // Lookups by name compare this field, so a window made from the template "quests" is found as
    // "quests". A window that sets its own description must use the template's name, or
    // ShowWindowByDescription will not see that it is already open.
    if (w->description.empty()) w->description = window.name;
    w->gui_ = Ref<GuiController>(this);
    GuiFader_v2* fader = w->Fader();
    RectTransform* root = go->GetComponent<RectTransform>();
    // PlaceBody reads the position from winOptions, so it must be stored first. With no position
    // given, the one the window came with stays in force.
    if (fader && position) fader->winOptions.position = *position;
    if (fader && root) PlaceBody(*fader, *root);
    // The controls go off before the window is handed out, ahead of the caller's handlers being
    // attached.
    w->SetControlActivity(false);
    return w;
}

PopUpsController* GuiController::ShowWindowByDescription(const std::string& description) {
    // A window asked for by name is there once: asking again while it is up (a failed purchase
    // reopening its own shop, a second tap on "+") gives the one that is open.
    if (PopUpsController* open = OpenWindowByDescription(description)) return open;
    const Template* t = FindTemplate(description);
    return t ? ShowPopUp(*t) : nullptr;
}

PopUpsController* GuiController::OpenWindowByDescription(const std::string& description) const {
    if (description.empty()) return nullptr;
    // Searches the objects below the controller and not popupsList_, because a window that is
    // still opening is not listed yet. A closing or dying window does not count, so a request made
    // during its closing gets a fresh one. A window shown under a parent elsewhere is not found
    // here.
    for (PopUpsController* w : gameObject().GetComponentsInChildren<PopUpsController>()) {
        if (w->description == description && !w->IsClosing() && !w->gameObject().IsDestroying()) return w;
    }
    return nullptr;
}

// The first template with exactly this name wins. The result points into templates, so it holds
// only while that container is unchanged.
const Template* GuiController::FindTemplate(const std::string& description) const {
    if (description.empty()) return nullptr;
    for (const Template& t : templates) {
        if (t && t.name == description) return &t;
    }
    Log::Warn("Prefab not found : ", description);
    return nullptr;
}

PopUpsController* GuiController::GetPopUpWindowByDescription(const std::string& description) const {
    if (description.empty()) return nullptr;
    // Covers only windows whose open event has arrived and whose close event has not, unlike
    // OpenWindowByDescription, which also sees those still opening.
    for (const Ref<PopUpsController>& w : popupsList_) {
        if (w && w->description == description) return w.Get();
    }
    Log::Warn("Window not found : ", description);
    return nullptr;
}

std::vector<PopUpsController*> GuiController::GetAllPopUps() const {
    std::vector<PopUpsController*> out;
    for (const Ref<PopUpsController>& w : popupsList_) {
        // A window can die without a close event and leave an empty reference behind, so the
        // result may be shorter than popupsList_.
        if (w) out.push_back(w.Get());
    }
    return out;
}

bool GuiController::HasNoPopUp() const {
    // Counts through GetAllPopUps, since dead references alone would make popupsList_ look
    // occupied.
    return GetAllPopUps().empty();
}

void GuiController::SetControlActivity(bool activity) {
    isActive_ = activity;
    // Each Selectable found below the controller gets the same value, those inside open windows
    // included. Their earlier individual states are not remembered.
    for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>()) s->interactable = activity;
}

void GuiController::PopUpOpenEventHandler(PopUpsController* window) {
    if (!window) return;
    for (const Ref<PopUpsController>& w : popupsList_) {
        // A repeated open event must not list the window twice, or GetAllPopUps would return it
        // twice.
        if (w == window) return;
    }
    popupsList_.push_back(Ref<PopUpsController>(window));
}

void GuiController::PopUpCloseEventHandler(PopUpsController* window) {
    if (!window) return;
    // The same pass also drops references to windows that are already gone.
    std::erase_if(popupsList_, [window](const Ref<PopUpsController>& w) { return !w || w == window; });
    // A window closed while still opening never made the list, but it is finished all the same:
    // destroying it too keeps hidden windows from piling up in the scene.
    if (!window->gameObject().IsDestroying()) GetRuntime().Destroy(&window->gameObject());
}

// ------------------------------------------------------------------ messages

WarningMessController* GuiController::CreateMessage(const Template& message, const std::string& caption,
                                                    const std::string& text, Callback yesCallBack,
                                                    Callback cancelCallBack, Callback noCallBack) {
    PopUpsController* w = MakeWindow(message, &gameObject());
    auto* m = dynamic_cast<WarningMessController*>(w);
    // The cast of a null window is null too, so one test covers both a failed template and a
    // window of another kind. Only the second leaves an object to remove.
    if (!m) {
        if (w) GetRuntime().DestroyImmediate(&w->gameObject());
        return nullptr;
    }
    // The callbacks given decide which buttons appear: a yes and a no callback without a cancel
    // one make a message with two buttons.
    bool yes = static_cast<bool>(yesCallBack), cancel = static_cast<bool>(cancelCallBack),
         no = static_cast<bool>(noCallBack);
    Ref<GuiController> g(this);
    m->PopUpInit(
        [g](PopUpsController* p) {
            if (g) g->PopUpOpenEventHandler(p);
        },
        [g, yesCallBack, cancelCallBack, noCallBack](PopUpsController* p) {
            // Bookkeeping comes first, as in Hook, so an answer callback may open the next window
            // with this one already off the list. At most one answer callback runs, and None runs
            // nothing.
            if (g) g->PopUpCloseEventHandler(p);
            auto* msg = dynamic_cast<WarningMessController*>(p);
            if (!msg) return;
            switch (msg->Answer()) {
                case MessageAnswer::Yes:
                    if (yesCallBack) yesCallBack();
                    break;
                case MessageAnswer::Cancel:
                    if (cancelCallBack) cancelCallBack();
                    break;
                case MessageAnswer::No:
                    if (noCallBack) noCallBack();
                    break;
                case MessageAnswer::None:
                    break;
            }
        });
    // The texts and buttons are set before showing, so the message does not open with the
    // template's own content.
    m->SetMessage(caption, text, yes, cancel, no);
    m->ShowWindow();
    return m;
}

WarningMessController* GuiController::ShowMessageWithCloseButton(const std::string& caption,
                                                                 const std::string& message,
                                                                 Callback cancelCallBack) {
    // An empty callback drops its button as well as its effect. A caller who wants a button that
    // merely closes the message must pass a function that does nothing, as ShowNotice does.
    return CreateMessage(messageTemplate, caption, message, nullptr, std::move(cancelCallBack), nullptr);
}

WarningMessController* GuiController::ShowMessageWithYesCloseButton(const std::string& caption,
                                                                    const std::string& message,
                                                                    Callback yesCallBack,
                                                                    Callback cancelCallBack) {
    return CreateMessage(messageTemplate, caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                         nullptr);
}

WarningMessController* GuiController::ShowMessageWithYesNoButton(const std::string& caption,
                                                                 const std::string& message,
                                                                 Callback yesCallBack, Callback noCallBack) {
    return CreateMessage(messageTemplate, caption, message, std::move(yesCallBack), nullptr,
                         std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessageWithYesNoCloseButton(const std::string& caption,
                                                                      const std::string& message,
                                                                      Callback yesCallBack,
                                                                      Callback cancelCallBack,
                                                                      Callback noCallBack) {
    return CreateMessage(messageTemplate, caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                         std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessage(const Template& message, const std::string& caption,
                                                  const std::string& text, float showTime,
                                                  Callback completeCallBack) {
    WarningMessController* m = CreateMessage(message, caption, text, nullptr, nullptr, nullptr);
    // With no answers given the message has no answer buttons, so this timed close is what takes
    // it down. completeCallBack goes to CloseWindow and not through the answer switch; if no
    // message could be made, it is dropped without being called.
    if (m) m->CloseWindow(showTime, std::move(completeCallBack));
    return m;
}

void GuiController::ShowMessage(const std::string& caption, const std::string& text, float showTime,
                                Callback closed) {
    ShowMessage(messageTemplate, caption, text, showTime, std::move(closed));
}

void GuiController::ShowNotice(const std::string& caption, const std::string& text, Callback closed) {
    // A message shows the buttons whose answers are given: OK is always there, or nothing would close it.
    if (!closed) closed = [] {};
    WarningMessController* m =
        CreateMessage(messageTemplate, caption, text, std::move(closed), nullptr, nullptr);
    // OK is its only answer, so Escape gives it too.
    if (m) MarkShortcut(m->yesButton.Get(), Key::Escape);
}

}  // namespace qv
