#pragma once
// The map screen's controls as one switch, and setters for its captions and pictures that the
// scene's own controls call. One per scene.

#include <string>

#include "platform/component.h"
#include "platform/sprite.h"

namespace qv {

class UIImage;
class UIText;

class StartMapGuiController final : public Component {
public:
    static StartMapGuiController* Instance();

    void SetControlActivity(bool activity);
    void SetTextString(UIText* caption, const std::string& text);
    void SetImageSprite(UIImage* image, SpritePtr sprite);

protected:
    void Awake() override;

private:
    bool duplicate_ = false;
};

}  // namespace qv
