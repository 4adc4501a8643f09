#pragma once
// Starts analytics: asks the back end to check what it needs and logs one error line when it is
// not available. Events are sent whether or not the check has finished.

#include "platform/component.h"

namespace qv {

class IAnalyticsService;

class FirebaseApp final : public Component {
public:
    // Unset: the program's analytics back end.
    IAnalyticsService* service = nullptr;

protected:
    void Awake() override;
};

}  // namespace qv
