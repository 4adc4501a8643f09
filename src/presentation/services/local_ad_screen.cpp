#include "presentation/services/local_ad_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "presentation/windows/window_templates.h"

namespace qv {

namespace {

const Color kScreen = Color::Hex(0x141a3a, 0.97f);
const Color kSoft{0.86f, 0.90f, 1.0f, 1.0f};

}  // namespace

LocalAdScreen& LocalAdScreen::Open(Runtime& rt, Kind kind, float seconds, int sortingOrder) {
    Canvas& canvas =
        CreateCanvas(rt, kind == Kind::Video ? "LocalAdVideo" : "LocalAdInterstitial", sortingOrder);
    GameObject& root = canvas.gameObject();
    rt.KeepAlive(&root);
    // Without an event system nothing could press the close button.
    if (!UIEventSystem::Of(rt)) root.AddComponent<UIEventSystem>();

    RectTransform& back = CreateUIElement(rt, "Screen", root);
    back.Stretch();
    // Takes every press, so the game under the advertisement is out of reach.
    back.gameObject().AddComponent<UIImage>()->color = kScreen;

    const bool video = kind == Kind::Video;
    WindowParts::AddText(root, "Caption", video ? "Rewarded video" : "Advertisement", 44.0f, {0, 140},
                         {500, 70}, true);
    WindowParts::AddText(root, "Body",
                         video ? "Watch to the end for your reward." : "Thanks for playing qvbubbles!", 28.0f,
                         {0, 60}, {480, 90}, false, kSoft);
    UIText* countdown = WindowParts::AddText(root, "Countdown", "", 34.0f, {0, -30}, {480, 60}, true);
    Button* close = WindowParts::AddButton(root, "CloseButton", "Close", "button_red", {0, -150}, {200, 72});

    // The back key reaches the screen through this always-present mark (the close button itself
    // is hidden at first), so it never leaves the scene under the advertisement.
    RectTransform& escape = CreateUIElement(rt, "BackKey", root, {0, 0});
    Button* escapeButton = escape.gameObject().AddComponent<Button>();
    MarkShortcut(escapeButton, Key::Escape);

    // Counts as the newest open window, so keys reach only its own marked buttons and never a
    // window or screen beneath it.
    root.AddComponent<PopUpsController>()->ShowWindow(false);

    auto* screen = root.AddComponent<LocalAdScreen>();
    screen->kind = kind;
    screen->seconds = std::max(seconds, 0.0f);
    screen->countdown_ = Ref<UIText>(countdown);
    screen->closeButton_ = Ref<GameObject>(&close->gameObject());
    Ref<LocalAdScreen> self(screen);
    close->onClick.Add([self] {
        if (self) self->Close();
    });
    escapeButton->onClick.Add([self] {
        if (self && self->CanClose()) self->Close();
    });
    screen->shownAt_ = rt.GetTime().unscaledTime;
    screen->Refresh();
    return *screen;
}

float LocalAdScreen::Remaining() const {
    if (rewarded_) return 0.0f;
    const double elapsed = GetRuntime().GetTime().unscaledTime - shownAt_;
    return std::max(0.0f, seconds - static_cast<float>(elapsed));
}

bool LocalAdScreen::CanClose() const {
    // A video may be left at any time (without its reward); an interstitial only after its wait.
    return kind == Kind::Video || Remaining() <= 0.0f;
}

void LocalAdScreen::Start() {
    shownAt_ = GetRuntime().GetTime().unscaledTime;
}

void LocalAdScreen::Update() {
    if (closed_) return;
    if (kind == Kind::Video && !rewarded_ && Remaining() <= 0.0f) {
        rewarded_ = true;
        if (onReward) onReward();
    }
    if (GetRuntime().GetInput().GetKeyDown(Key::Escape) && CanClose()) {
        Close();
        return;
    }
    Refresh();
}

void LocalAdScreen::Refresh() {
    if (GameObject* b = closeButton_.Get()) b->SetActive(CanClose());
    UIText* t = countdown_.Get();
    if (!t) return;
    const int left = static_cast<int>(std::ceil(Remaining()));
    if (kind == Kind::Interstitial) {
        t->text = left > 0 ? "Close in " + std::to_string(left) : "";
    } else {
        t->text = rewarded_ ? "Reward earned!" : "Reward in " + std::to_string(left);
    }
}

void LocalAdScreen::Close() {
    if (closed_) return;
    closed_ = true;
    auto closed = std::move(onClosed);
    // Gone at the end of the frame: a back key handled later in this frame still lands here.
    GetRuntime().Destroy(&gameObject());
    if (closed) closed();
}

}  // namespace qv
