#include "presentation/services/local_login_dialog.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/text_entry.h"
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

const Color kDimmer{0.02f, 0.03f, 0.10f, 0.75f};
const Color kPanel = Color::Hex(0x3b5998);
const Color kField = Color::Hex(0xf5f6fa);
const Color kFieldText = Color::Hex(0x1c1e26);
const Color kHint{0.86f, 0.90f, 1.0f, 1.0f};

bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0u) == 0x80u;
}

// Cuts at a character boundary so that a long name never ends in half a character.
void TrimToBytes(std::string& s, std::size_t limit) {
    if (s.size() <= limit) return;
    std::size_t end = limit;
    while (end > 0 && IsContinuationByte(static_cast<unsigned char>(s[end]))) --end;
    s.resize(end);
}

}  // namespace

std::string TidyDisplayName(const std::string& typed) {
    std::string out;
    bool blank = false;
    for (unsigned char c : typed) {
        if (c < 0x20 || c == 0x7f) continue;
        if (c == ' ') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += static_cast<char>(c);
    }
    return out;
}

LocalLoginDialog& LocalLoginDialog::Open(Runtime& rt, const std::string& suggestedName, int sortingOrder) {
    Canvas& canvas = CreateCanvas(rt, "LocalLoginDialog", sortingOrder);
    GameObject& root = canvas.gameObject();
    rt.KeepAlive(&root);
    if (!UIEventSystem::Of(rt)) root.AddComponent<UIEventSystem>();

    RectTransform& dim = CreateUIElement(rt, "Dimmer", root);
    dim.Stretch();
    // Takes every press: the game beneath is covered.
    dim.gameObject().AddComponent<UIImage>()->color = kDimmer;

    RectTransform& panel = CreateUIElement(rt, "Panel", root, {460, 380});
    panel.gameObject().AddComponent<UIImage>()->color = kPanel;
    GameObject& p = panel.gameObject();
    WindowParts::AddText(p, "Title", "Log in", 40.0f, {0, 140}, {420, 60}, true);
    WindowParts::AddText(p, "Prompt", "Your name, as other players see it:", 22.0f, {0, 88}, {420, 56}, false,
                         kHint);
    UIImage* fieldBack = WindowParts::AddImage(p, "Field", "", {0, 25}, {400, 64}, kField);
    fieldBack->raycastTarget = false;
    UIText* field = WindowParts::AddText(fieldBack->gameObject(), "Text", "", 30.0f, {0, 0}, {380, 60}, false,
                                         kFieldText);
    field->shadow = false;
    field->wrap = false;
    // The longest name allowed still fits the field: it shrinks as it grows.
    field->minFontSize = 10.0f;
    UIText* hint = WindowParts::AddText(p, "Hint", "", 22.0f, {0, -35}, {420, 36}, false, kHint);
    Button* ok = WindowParts::AddButton(p, "LoginButton", "Log in", "button", {-110, -120}, {190, 72});
    Button* cancel =
        WindowParts::AddButton(p, "CancelButton", "Cancel", "button_red", {110, -120}, {190, 72});

    // Marked too, so that the scene's back key presses Cancel instead of leaving the scene.
    MarkShortcut(ok, Key::Enter);
    MarkShortcut(cancel, Key::Escape);

    // Counts as the newest open window, so keys reach only its own marked buttons and never a
    // window or screen beneath it.
    root.AddComponent<PopUpsController>()->ShowWindow(false);

    auto* dialog = root.AddComponent<LocalLoginDialog>();
    dialog->name_ = TidyDisplayName(suggestedName);
    TrimToBytes(dialog->name_, kMaxNameBytes);
    dialog->field_ = Ref<UIText>(field);
    dialog->hint_ = Ref<UIText>(hint);
    Ref<LocalLoginDialog> self(dialog);
    ok->onClick.Add([self] {
        if (self) self->Submit();
    });
    cancel->onClick.Add([self] {
        if (self) self->Cancel();
    });
    dialog->Refresh();
    // A phone's on-screen keyboard comes up for the name field (the browser's), not for the canvas.
    WantTypedText(true);
    return *dialog;
}

void LocalLoginDialog::Type(const std::string& utf8) {
    for (unsigned char c : utf8) {
        if (c < 0x20 || c == 0x7f) continue;
        name_ += static_cast<char>(c);
    }
    TrimToBytes(name_, kMaxNameBytes);
    Refresh();
}

void LocalLoginDialog::Backspace() {
    while (!name_.empty() && IsContinuationByte(static_cast<unsigned char>(name_.back()))) name_.pop_back();
    if (!name_.empty()) name_.pop_back();
    Refresh();
}

void LocalLoginDialog::Submit() {
    if (TidyDisplayName(name_).empty()) {
        if (UIText* h = hint_.Get()) h->text = "Please type a name first.";
        return;
    }
    Finish(false);
}

void LocalLoginDialog::Cancel() {
    Finish(true);
}

void LocalLoginDialog::Update() {
    if (finished_) return;
    Input& in = GetRuntime().GetInput();
    if (!in.TextTyped().empty()) Type(in.TextTyped());
    if (in.GetKeyDown(Key::Backspace)) Backspace();
    if (in.GetKeyDown(Key::Enter))
        Submit();
    else if (in.GetKeyDown(Key::Escape))
        Cancel();
}

void LocalLoginDialog::Refresh() {
    if (UIText* f = field_.Get()) f->text = name_ + "|";
}

void LocalLoginDialog::OnDestroy() {
    if (!finished_) WantTypedText(false);
}

void LocalLoginDialog::Finish(bool cancelled) {
    if (finished_) return;
    finished_ = true;
    WantTypedText(false);
    auto finished = std::move(onFinished);
    const std::string name = TidyDisplayName(name_);
    // Gone at the end of the frame, so a back key handled later in this frame still finds the
    // marked Cancel button (and does nothing more) instead of leaving the scene.
    GetRuntime().Destroy(&gameObject());
    if (finished) finished(name, cancelled);
}

}  // namespace qv
