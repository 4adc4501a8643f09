/*
 * Builds and runs the modal card for a list of tutorial topics. OpenTutorialCards drops unknown
 * ids, creates the canvas, panel, texts, pictures and buttons, stores references to them in the
 * window and ends with ShowPage(0). Next and Previous turn the pages through ShowPage, which
 * records the topic as seen and refills the same widgets. The browsing flag splits the behaviour:
 * Next wraps round while browsing, but in a level it ends in Close, which destroys the whole
 * canvas and calls onClose.
 */
#include "presentation/tutorial/tutorial_card_window.h"

#include <algorithm>

#include "platform/game_object.h"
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
#include "presentation/tutorial/tutorial_progress.h"
#include "presentation/tutorial/tutorial_topics.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "presentation/windows/window_templates.h"

namespace qv {

namespace {

const Color kInk = Color::Hex(0x28325E);
const Color kGold = Color::Hex(0xF2B233);
constexpr float kPicture = 170.0f;
constexpr float kRowPicture = 104.0f;
constexpr int kRowPictures = 3;

// The window's texts: dark ink on the light panel, without the shadow of the white captions.
UIText& AddInk(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, float fontSize,
               Color color = kInk, bool bold = false) {
    // The text starts empty; the caller or ShowPage fills it in.
    UIText* t = WindowParts::AddText(parent, name, "", fontSize, at, size, bold, color);
    t->shadow = false;
    return *t;
}

UIImage& AddPicture(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    UIImage* img = WindowParts::AddImage(parent, name, "", at, size);
    // Pictures are decoration and must not catch touches.
    img->raycastTarget = false;
    return *img;
}

Button& AddButton(GameObject& parent, const std::string& name, const std::string& label,
                  const std::string& sprite, Vector2 at, Vector2 size) {
    Button* b = WindowParts::AddButton(parent, name, label, sprite, at, size);
    b->gameObject().AddComponent<ButtonClickSound>();
    return *b;
}

template <class F>
void OnClick(Button& button, TutorialCardWindow* window, F action) {
    // The handler keeps a Ref instead of the raw pointer, so a click that arrives when the window
    // no longer exists does nothing.
    Ref<TutorialCardWindow> w(window);
    button.onClick.Add([w, action] {
        if (TutorialCardWindow* target = w.Get()) action(*target);
    });
}

}  // namespace

const std::string& TutorialCardWindow::CurrentTopic() const {
    // A static empty string lets the function return a reference even when page is outside the
    // list.
    static const std::string none;
    return page >= 0 && page < static_cast<int>(topics.size()) ? topics[static_cast<std::size_t>(page)]
                                                               : none;
}

void TutorialCardWindow::ShowPage(int index) {
    // This test must come before the clamp: with no topics the upper bound would be -1, below the
    // lower bound 0, which std::clamp does not allow.
    if (topics.empty()) return;
    // With three topics, index 5 becomes 2 and index -1 becomes 0.
    page = std::clamp(index, 0, static_cast<int>(topics.size()) - 1);
    const TutorialTopic* topic = FindTutorialTopic(CurrentTopic());
    if (!topic) return;
    // Shown is seen: the card will not come back by itself.
    MarkTutorialSeen(topic->id);
    if (UIText* t = title.Get()) t->text = topic->title;
    if (UIText* t = sentence.Get()) t->text = topic->sentence;
    // The glyph shares its place with the pictures, so it is blanked as soon as the topic has one.
    // The clock topic has none and shows "1:00".
    if (UIText* t = glyph.Get()) t->text = topic->pictures.empty() ? topic->glyph : "";
    for (std::size_t i = 0; i < layered.size(); ++i) {
        UIImage* img = layered[i].Get();
        if (!img) continue;
        // Row topics switch off all the stacked images, and the loop over row below does the
        // reverse. Images beyond the topic's pictures are hidden too: "stone" has one picture, so
        // the second image goes off, which also clears what the page before left there.
        const bool on = !topic->row && i < topic->pictures.size();
        img->gameObject().SetActive(on);
        if (on) img->sprite = LookupSprite(topic->pictures[i]);
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        UIImage* img = row[i].Get();
        if (!img) continue;
        const bool on = topic->row && i < topic->pictures.size();
        img->gameObject().SetActive(on);
        if (on) img->sprite = LookupSprite(topic->pictures[i]);
    }
    const bool many = topics.size() > 1;
    if (UIText* t = pageLabel.Get())
        t->text = many ? std::to_string(page + 1) + " / " + std::to_string(topics.size()) : "";
    // The arrows belong to browsing with at least two cards; in a level the player can only go
    // forward with the done button.
    if (Button* b = previous.Get()) b->gameObject().SetActive(browsing && many);
    if (Button* b = next.Get()) b->gameObject().SetActive(browsing && many);
}

void TutorialCardWindow::Next() {
    if (browsing) {
        // Browsing wraps round: on the last of three pages, (2 + 1) % 3 gives 0. The minimum of 1
        // avoids a modulo by zero when there are no topics.
        ShowPage((page + 1) % static_cast<int>(std::max<std::size_t>(1, topics.size())));
        return;
    }
    if (page + 1 < static_cast<int>(topics.size())) {
        ShowPage(page + 1);
        return;
    }
    Close();
}

void TutorialCardWindow::Previous() {
    const int n = static_cast<int>(std::max<std::size_t>(1, topics.size()));
    // Adding n first keeps the left side from going negative: from page 0 of 3, (0 + 3 - 1) % 3
    // gives 2, the last page.
    ShowPage((page + n - 1) % n);
}

void TutorialCardWindow::Close() {
    // A second call, such as another click on the done button, returns here, so onClose runs at
    // most once.
    if (closed_) return;
    closed_ = true;
    // The canvas goes with the window.
    GameObject* root = &gameObject();
    while (root->Parent()) root = root->Parent();
    GetRuntime().Destroy(root);
    if (onClose) onClose();
}

TutorialCardWindow* OpenTutorialCards(Runtime& rt, TutorialCardSettings settings) {
    // Filtering comes before anything is created, so an empty result leaves no canvas behind, and
    // each remaining page has a topic for ShowPage to find.
    std::erase_if(settings.topics, [](const std::string& id) { return FindTutorialTopic(id) == nullptr; });
    // On this path onClose is not called; the caller has to test for nullptr and carry on itself,
    // as TutorialCards::ShowPending does.
    if (settings.topics.empty()) return nullptr;
    Canvas& canvas = CreateCanvas(rt, "TutorialCanvas", settings.sortingOrder);
    // In front of everything: only the card's own buttons answer while it is up.
    canvas.gameObject().AddComponent<ModalLayer>();
    RectTransform& root = CreateUIElement(rt, "TutorialCard", canvas.gameObject());
    root.Stretch();
    // The dimmed backing takes the touches: the board waits while the card is read.
    root.gameObject().AddComponent<UIImage>()->color = Color{0.0f, 0.0f, 0.05f, 0.55f};
    auto* window = root.gameObject().AddComponent<TutorialCardWindow>();
    // These must be set before ShowPage(0) at the end, which reads both the topics and the
    // browsing flag.
    window->topics = settings.topics;
    window->browsing = settings.browsing;
    window->onClose = settings.onClose;

    const Vector2 size = settings.panelSize;
    GameObject& p = WindowParts::AddImage(root.gameObject(), "panel", "panel", {}, size)->gameObject();
    // Positions count from the panel's centre with y upwards. At the default height of 600, top is
    // 300, so the title sits at 218 and the done button at -238.
    const float top = size.y * 0.5f;
    AddInk(p, "new", {0.0f, top - 40.0f}, {size.x, 34.0f}, 22.0f, kGold, true).text =
        settings.browsing ? "Tips" : "New!";
    window->title = &AddInk(p, "title", {0.0f, top - 82.0f}, {size.x - 40.0f, 50.0f}, 34.0f, kInk, true);
    const Vector2 pictureAt{0.0f, top - 210.0f};
    // Two stacked images are enough for the topic table, where the topics that are not rows have
    // at most two pictures.
    for (int i = 0; i < 2; ++i)
        window->layered.emplace_back(
            &AddPicture(p, "picture" + std::to_string(i), pictureAt, {kPicture, kPicture}));
    for (int i = 0; i < kRowPictures; ++i) {
        // Centres the row on the panel: the step is 104 + 8 = 112, so the three pictures lie at x
        // = -112, 0 and 112.
        const float x = (static_cast<float>(i) - (kRowPictures - 1) / 2.0f) * (kRowPicture + 8.0f);
        window->row.emplace_back(&AddPicture(p, "rowPicture" + std::to_string(i),
                                             pictureAt + Vector2{x, 0.0f}, {kRowPicture, kRowPicture}));
    }
    window->glyph = &AddInk(p, "glyph", pictureAt, {size.x, kPicture}, 96.0f, kInk, true);
    window->sentence = &AddInk(p, "sentence", {0.0f, top - 385.0f}, {size.x - 60.0f, 140.0f}, 25.0f);
    // A longer sentence shrinks to stay in its box.
    window->sentence->minFontSize = 18.0f;
    window->pageLabel = &AddInk(p, "page", {0.0f, -top + 120.0f}, {160.0f, 30.0f}, 20.0f);

    Button& done = AddButton(p, "doneButton", settings.browsing ? "Close" : "Got it", "button",
                             {0.0f, -top + 62.0f}, {220.0f, 70.0f});
    MarkShortcut(&done, Key::Enter);
    window->done = &done;
    // Browsing needs Close here because Next would wrap round for ever; in a level, Next moves on
    // and closes after the last card. Escape is a shortcut only while browsing.
    if (settings.browsing) {
        MarkShortcut(&done, Key::Escape);
        OnClick(done, window, [](TutorialCardWindow& w) { w.Close(); });
    } else {
        OnClick(done, window, [](TutorialCardWindow& w) { w.Next(); });
    }
    // Both arrows are built in either mode; ShowPage decides whether they are active.
    Button& previous = AddButton(p, "previousButton", "<", "button_blue",
                                 {-size.x * 0.5f + 60.0f, pictureAt.y}, {64.0f, 64.0f});
    OnClick(previous, window, [](TutorialCardWindow& w) { w.Previous(); });
    window->previous = &previous;
    Button& next =
        AddButton(p, "nextButton", ">", "button_blue", {size.x * 0.5f - 60.0f, pictureAt.y}, {64.0f, 64.0f});
    OnClick(next, window, [](TutorialCardWindow& w) { w.Next(); });
    window->next = &next;
    // Comes last because ShowPage fills the widgets through the references stored above. It also
    // marks the first topic as seen at once, before the player presses anything.
    window->ShowPage(0);
    return window;
}

}  // namespace qv
