#pragma once
// The tutorial card window: a panel with the topic's name, its picture and one sentence. In a level
// it shows the new topics one after another with "Got it"; opened from the settings it leafs
// through the cards seen so far with "<" and ">" and closes with "Close". It draws on a canvas of
// its own above the scene, and its full-screen backing takes every touch meant for what lies
// beneath.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class Button;
class GameObject;
class Runtime;
class UIImage;
class UIText;

struct TutorialCardSettings {
    std::vector<std::string> topics;  // the pages, topic ids (tutorial_topics.h)
    bool browsing = false;            // leafing through seen cards from the settings
    int sortingOrder = 110;           // above the windows and the settings
    Vector2 panelSize{460.0f, 600.0f};
    // After the last card is closed (the window is gone by then).
    std::function<void()> onClose;
};

class TutorialCardWindow final : public Component {
public:
    std::vector<std::string> topics;
    int page = 0;
    bool browsing = false;
    std::function<void()> onClose;

    Ref<UIText> title, sentence, glyph, pageLabel;
    std::vector<Ref<UIImage>> layered;  // pictures over one another
    std::vector<Ref<UIImage>> row;      // pictures side by side
    Ref<Button> next, previous, done;

    void ShowPage(int index);
    // "Got it" and ">" in a level: the next card, or closes after the last one.
    void Next();
    void Previous();
    void Close();
    const std::string& CurrentTopic() const;

private:
    bool closed_ = false;
};

// Opens the window; nullptr when there is no topic to show.
TutorialCardWindow* OpenTutorialCards(Runtime& rt, TutorialCardSettings settings);

}  // namespace qv
