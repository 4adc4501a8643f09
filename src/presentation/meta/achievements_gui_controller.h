#pragma once
// The quest button's badge: shown while some quest is finished and not yet claimed.

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"

namespace qv {

class AchievementsController;
class GameObject;

class AchievementsGUIController final : public Component {
public:
    Ref<GameObject> actionFlagImage;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine Follow();
    void Show(bool on);

    Ref<AchievementsController> manager_;
    EventToken token_ = 0;
};

}  // namespace qv
