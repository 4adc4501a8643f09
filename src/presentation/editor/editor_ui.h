#pragma once
// Small building blocks of the editor's panels: labelled buttons and texts that follow a value.
// Positions are element centres in design pixels from the bottom-left corner of the parent.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class Button;
class GameObject;
class Runtime;
class UIText;

// Shows what `source` says, asked once a frame (the editor's values change by the click).
class BoundText final : public Component {
public:
    Ref<UIText> text;
    std::function<std::string()> source;

protected:
    void Update() override;
};

Button& AddEditorButton(Runtime& rt, GameObject& parent, const std::string& label, Vector2 size,
                        Vector2 centre, std::function<void()> onClick,
                        const std::string& picture = "button_blue");

UIText& AddEditorText(Runtime& rt, GameObject& parent, const std::string& name,
                      std::function<std::string()> source, Vector2 size, Vector2 centre,
                      float fontSize = 24.0f);

}  // namespace qv
