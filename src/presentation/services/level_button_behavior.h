#pragma once
// The map's analytics check: it reports a test event and a level start when it appears, and a level
// end when it goes. Pressing it does nothing.

#include "platform/component.h"

namespace qv {

class IAnalyticsLog;

class LevelButtonBehavior final : public Component {
public:
    // Unset: the program's analytics back end.
    IAnalyticsLog* analytics = nullptr;

    void Click() {}

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace qv
