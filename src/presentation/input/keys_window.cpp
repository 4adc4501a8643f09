/*
 * Builds the window that rebinds the play keys and runs its question for a new key. OpenKeysWindow
 * lays out one row per action and wires the buttons; a press on a row's keys enters Ask, after
 * which Update watches the keyboard until Take binds a key or Escape cancels. The awaited action
 * in asking_ ties these steps together, and Refresh rewrites the captions from KeyBindings
 * whenever it changes. The close button's Escape mark is off for as long as a question is open.
 */
#include "presentation/input/keys_window.h"

#include <algorithm>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/game_objects_set.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/sound/sound_components.h"
#include "presentation/sound/sound_master.h"
#include "presentation/ui/keyboard_shortcut.h"

namespace qv {

namespace {

constexpr float kRowHeight = 46.0f;
constexpr Vector2 kKeysButtonSize{170.0f, 42.0f};
constexpr float kLabelX = -95.0f;
constexpr float kKeysX = 120.0f;
constexpr float kPanelWidth = 480.0f;
// Two lines for what the last key did.
constexpr float kNoticeHeight = 50.0f;
// Dark ink on the light panel, as in the settings.
const Color kInk = Color::Hex(0x28325E);

struct ActionRow {
    PlayAction action;
    std::string label;
};

// The play actions, then a booster key for each footer button, named after its booster.
std::vector<ActionRow> ActionRows() {
    // The booster rows need the level data; without it the list ends after the six fixed actions.
    std::vector<ActionRow> rows;
    for (PlayAction a : {PlayAction::AimLeft, PlayAction::AimRight, PlayAction::FineAim, PlayAction::Shoot,
                         PlayAction::Swap, PlayAction::Character})
        rows.push_back({a, InfoOf(a).label});
    const auto levels = GameConstructSet::Instance();
    GameObjectsSet* catalog = levels ? levels->GOSet() : nullptr;
    if (!catalog) return rows;
    int slot = 0;
    for (const auto& booster : catalog->BoosterObjects()) {
        // An empty catalog entry uses up no slot: entries A, empty, B give A Booster1 and B
        // Booster2. Boosters past the ninth get no row, as there is no action left for them.
        if (!booster || slot >= kBoosterKeySlots) continue;
        rows.push_back({BoosterAction(slot++), booster->name});
    }
    return rows;
}

UIText& AddText(Runtime& rt, GameObject& parent, const std::string& name, const std::string& text, Vector2 at,
                Vector2 size, float fontSize, Color color) {
    RectTransform& r = CreateUIElement(rt, name, parent, size, at);
    UIText* t = r.gameObject().AddComponent<UIText>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    // Key names and booster names are short, but a long one shrinks rather than leaves its box.
    t->minFontSize = fontSize * 0.6f;
    t->wrap = false;
    return *t;
}

Button& AddButton(Runtime& rt, GameObject& parent, const std::string& name, const std::string& sprite,
                  const std::string& caption, Vector2 at, Vector2 size, float fontSize,
                  UIText** captionOut = nullptr) {
    RectTransform& r = CreateUIElement(rt, name, parent, size, at);
    r.gameObject().AddComponent<UIImage>()->sprite = LookupSprite(sprite);
    Button* b = r.gameObject().AddComponent<Button>();
    r.gameObject().AddComponent<ButtonClickSound>();
    // The caption is 16 units narrower than the button, which leaves 8 free on each side.
    UIText& text = AddText(rt, r.gameObject(), "caption", caption, {}, size - Vector2{16.0f, 0.0f}, fontSize,
                           Color::White());
    text.bold = true;
    text.shadow = true;
    // The caption lies over the button, so it must not catch the pointer itself.
    text.raycastTarget = false;
    if (captionOut) *captionOut = &text;
    return *b;
}

}  // namespace

// The rows come first because a booster's row carries the booster's own name. The general label
// serves an action without a row, such as a booster slot the catalog does not fill, which can
// still give up a key.
std::string KeysWindow::LabelOf(PlayAction action) const {
    for (const Row& row : rows) {
        if (row.action == action) return row.label;
    }
    return InfoOf(action).label;
}

void KeysWindow::Say(const std::string& text) {
    if (UIText* t = notice.Get()) t->text = text;
}

void KeysWindow::Take(Key key) {
    const PlayAction action = asking_;
    KeyBindings& keys = KeyBindings::Of(GetRuntime());
    const KeyBindings::Rebinding r = keys.Bind(GetRuntime(), action, key);
    // A refused key leaves asking_ set, so the question stays open and the next key press is
    // tried.
    if (!r.done) {
        Say(std::string(KeyName(key)) + " stays with the windows: choose another key");
        return;
    }
    Cancel();
    if (r.from == PlayAction::Count) {
        Say("");
    } else {
        // Describe runs after Bind, so it names the keys the other action has now. If it held Left
        // and A and lost Left, the line ends in "which keeps A"; if Left was its only key, it ends
        // in "which takes" and the keys the rebound action had before.
        Say(std::string(KeyName(key)) + " moved from " + LabelOf(r.from) +
            (r.swapped ? ", which takes " : ", which keeps ") + keys.Describe(r.from));
    }
}

void KeysWindow::Ask(PlayAction action) {
    asking_ = action;
    Say("");
    if (KeyboardShortcut* mark = closeMark.Get()) mark->SetEnabled(false);
    // A question opened while the mark still waits to come back calls that return off; otherwise
    // Update would enable the mark in the middle of the question.
    markBack_ = false;
    Refresh();
}

void KeysWindow::Cancel() {
    asking_ = PlayAction::Count;
    // The mark is not enabled here but in a later Update, once Escape is up. Take and Reset also
    // end through here, and for them Escape is normally up already, so the mark returns at the
    // next Update.
    markBack_ = true;
    Refresh();
}

void KeysWindow::Reset() {
    KeyBindings::Of(GetRuntime()).ResetToDefaults(GetRuntime());
    Cancel();
    Say("Every action has its default keys");
}

void KeysWindow::Refresh() {
    const KeyBindings& keys = KeyBindings::Of(GetRuntime());
    for (const Row& row : rows) {
        if (UIText* t = row.keys.Get())
            t->text = row.action == asking_ ? kAskText : keys.Describe(row.action);
    }
}

void KeysWindow::Update() {
    const Input& in = GetRuntime().GetInput();
    // This stands before the check of asking_, since the mark comes back when no question is open
    // any more.
    if (markBack_ && !in.GetKey(Key::Escape)) {
        if (KeyboardShortcut* mark = closeMark.Get()) mark->SetEnabled(true);
        markBack_ = false;
    }
    if (asking_ == PlayAction::Count) return;
    // Escape is handled ahead of the scan below, which would otherwise hand it to Take as a
    // candidate key.
    if (in.GetKeyDown(Key::Escape)) {
        Cancel();
        return;
    }
    // One key is taken per frame: if two go down together, the one earlier in the Key enum wins.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        if (!in.GetKeyDown(key)) continue;
        Take(key);
        return;
    }
}

GameObject& OpenKeysWindow(Runtime& rt, KeysWindowSettings settings) {
    Canvas& canvas = CreateCanvas(rt, "KeysCanvas", settings.sortingOrder);
    GameObject& window = canvas.gameObject();
    RectTransform& root = CreateUIElement(rt, "KeysWindow", window);
    root.Stretch();
    // The settings beneath take no press while this window is up.
    root.gameObject().AddComponent<UIImage>()->color = Color{0.0f, 0.0f, 0.05f, 0.35f};
    window.AddComponent<ModalLayer>();
    auto* keysWindow = root.gameObject().AddComponent<KeysWindow>();

    const std::vector<ActionRow> actions = ActionRows();
    const float listHeight = kRowHeight * static_cast<float>(actions.size());
    // The 300 units beyond the list hold the title, the notice and the buttons. With 15 rows the
    // list is 690 high and the panel 990, so top is 495, the rows run from 360 down to -284, the
    // notice sits at -340 and the buttons at -405.
    const Vector2 panelSize{kPanelWidth, listHeight + 300.0f};
    RectTransform& panel = CreateUIElement(rt, "panel", root.gameObject(), panelSize);
    panel.gameObject().AddComponent<UIImage>()->sprite = LookupSprite("panel");
    const float top = panelSize.y * 0.5f;
    AddText(rt, panel.gameObject(), "title", "Keys", {0.0f, top - 80.0f}, {kPanelWidth - 80.0f, 56.0f}, 36.0f,
            kInk)
        .bold = true;

    Ref<KeysWindow> self(keysWindow);
    const float firstRow = top - 135.0f;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ActionRow& a = actions[i];
        const float y = firstRow - kRowHeight * static_cast<float>(i);
        const std::string name = InfoOf(a.action).name;
        UIText& label = AddText(rt, panel.gameObject(), name + "Label", a.label, {kLabelX, y},
                                {190.0f, kRowHeight}, 22.0f, kInk);
        label.alignment = TextAnchor::MiddleLeft;
        UIText* caption = nullptr;
        Button& keys = AddButton(rt, panel.gameObject(), name + "Keys", "button_blue", "", {kKeysX, y},
                                 kKeysButtonSize, 18.0f, &caption);
        // The handler outlives this function, so it copies the action instead of referring to the
        // local list, and it checks the reference before using the window.
        keys.onClick.Add([self, action = a.action] {
            if (self) self->Ask(action);
        });
        keysWindow->rows.push_back({a.action, a.label, caption});
    }
    UIText& notice = AddText(rt, panel.gameObject(), "notice", "", {0.0f, firstRow - listHeight - 10.0f},
                             {kPanelWidth - 70.0f, kNoticeHeight}, 18.0f, kInk);
    notice.wrap = true;
    keysWindow->notice = &notice;

    const float buttonsY = -top + 90.0f;
    Button& reset = AddButton(rt, panel.gameObject(), "defaultKeysButton", "button_blue", "Default keys",
                              {-105.0f, buttonsY}, {190.0f, 64.0f}, 22.0f);
    reset.onClick.Add([self] {
        if (self) self->Reset();
    });
    Button& close = AddButton(rt, panel.gameObject(), "closeButton", "button", "Close", {105.0f, buttonsY},
                              {190.0f, 64.0f}, 28.0f);
    MarkShortcut(&close, Key::Escape);
    // MarkShortcut has to run first, as the component fetched here is the one Ask and Update
    // switch off and on.
    keysWindow->closeMark = close.gameObject().GetComponent<KeyboardShortcut>();
    Ref<GameObject> windowRef(&window);
    Runtime* runtime = &rt;
    close.onClick.Add([runtime, windowRef] {
        if (SoundMaster* sound = SoundMaster::Instance()) sound->SoundPlayCloseWindow();
        // The canvas object is destroyed, not just the panel, so the modal layer and the dimmed
        // backdrop go with it.
        if (GameObject* w = windowRef.Get()) runtime->Destroy(w);
    });

    // The key buttons were made with empty captions; this fills them, so it must follow the loop
    // that adds the rows.
    keysWindow->Refresh();
    if (SoundMaster* sound = SoundMaster::Instance()) sound->SoundPlayOpenWindow();
    return window;
}

}  // namespace qv
