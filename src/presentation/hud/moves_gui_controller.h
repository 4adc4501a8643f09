#pragma once
// The moves left, or the time left on a timed level, from the win controller's notices. The win
// controller may go away first.

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"

namespace qv {

class UIText;
class WinController;

class MovesGUIController final : public Component {
public:
    Ref<WinController> winController;
    Ref<UIText> countText;
    // Above the count: "Moves" or "Time".
    Ref<UIText> captionText;

    // "1:05" for 65 seconds, "0:00" for none or less.
    static std::string FormatTime(int seconds);
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<WinController> followed_;
    EventToken movesToken_ = 0;
    EventToken tickToken_ = 0;
    EventToken timeLevelToken_ = 0;
};

}  // namespace qv
