#pragma once
// The warnings that the level's limit is nearly used up: when the win controller reports five
// moves left (or thirty seconds), the counter pulses, turns warm and a sound plays.

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;
class PlaySound;
class UIText;
class WinController;

class LimitWarning final : public Component {
public:
    Ref<WinController> winController;
    // What pulses, and the text that turns warm.
    Ref<GameObject> counter;
    Ref<UIText> countText;
    // Plays on each warning; unset stays silent.
    Ref<PlaySound> sound;
    int pulses = 3;
    float pulseSeconds = 0.35f;
    float pulseScale = 1.35f;
    Color warningColor = Color::Hex(0xFF7A5A);

    int WarningsGiven() const { return warnings_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Warn();

    Ref<WinController> followed_;
    EventToken movesToken_ = 0;
    EventToken timeToken_ = 0;
    int warnings_ = 0;
};

}  // namespace qv
