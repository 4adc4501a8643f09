/*
 * Builds the editor's buttons and texts as children of a given parent, anchored to its bottom-left
 * corner. Each text gets a BoundText beside it that asks its source again every frame, so a panel
 * never has to push new values into its texts.
 */
#include "presentation/editor/editor_ui.h"

#include "platform/game_object.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace qv {

void BoundText::Update() {
    UIText* t = text.Get();
    if (!t || !source) return;
    std::string now = source();
    // The text is written only when the string differs, so an unchanged value costs one call of
    // source and one comparison.
    if (now != t->text) t->text = std::move(now);
}

Button& AddEditorButton(Runtime& rt, GameObject& parent, const std::string& label, Vector2 size,
                        Vector2 centre, std::function<void()> onClick, const std::string& picture) {
    RectTransform& rect = CreateUIElement(rt, "Button " + label, parent, size);
    rect.Anchor({0.0f, 0.0f}, size, centre);
    GameObject& g = rect.gameObject();
    auto* image = g.AddComponent<UIImage>();
    image->sprite = LookupSprite(picture);
    auto* button = g.AddComponent<Button>();
    button->targetGraphic = image;
    button->onClick.Add([onClick = std::move(onClick)] {
        // Calling an empty std::function throws std::bad_function_call, so a button made without
        // an action must be caught here.
        if (onClick) onClick();
    });
    if (!label.empty()) {
        auto* text = CreateUIElement(rt, "Label", g, size).gameObject().AddComponent<UIText>();
        text->text = label;
        // Small enough for the longest label on the tool bar ("Remove") to stay inside its button.
        text->fontSize = size.y * 0.42f;
        text->bold = true;
        text->wrap = false;
    }
    return *button;
}

UIText& AddEditorText(Runtime& rt, GameObject& parent, const std::string& name,
                      std::function<std::string()> source, Vector2 size, Vector2 centre, float fontSize) {
    RectTransform& rect = CreateUIElement(rt, name, parent, size);
    rect.Anchor({0.0f, 0.0f}, size, centre);
    auto* text = rect.gameObject().AddComponent<UIText>();
    text->fontSize = fontSize;
    text->shadow = true;
    text->alignment = TextAnchor::MiddleLeft;
    // Filled at once, so the text is right before the first Update. It has to come before source
    // is moved into the BoundText below.
    text->text = source ? source() : std::string();
    auto* bound = rect.gameObject().AddComponent<BoundText>();
    bound->text = text;
    bound->source = std::move(source);
    return *text;
}

}  // namespace qv
