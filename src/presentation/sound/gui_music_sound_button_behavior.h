#pragma once
// An on/off button for the sound or the music: a click flips the setting, and the button's
// picture, icon and caption show the state.

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "presentation/sound/sound_master.h"

namespace qv {

class Button;
class UIImage;
class UIText;

class GUIMusicSoundButtonBehavior final : public Component {
public:
    SoundMusic soundOrMusic = SoundMusic::Sound;
    // The button on this object unless set.
    Ref<Button> button;
    Ref<UIImage> buttonImage;
    SpritePtr buttonSpriteOn;
    SpritePtr buttonSpriteOff;
    Ref<UIImage> iconOnOff;
    SpritePtr iconSpriteOn;
    SpritePtr iconSpriteOff;
    Ref<UIText> textOnOff;
    std::string textOn = "On";
    std::string textOff = "Off";

    void Button_Click();
    void Refresh();

protected:
    void Start() override;
};

}  // namespace qv
