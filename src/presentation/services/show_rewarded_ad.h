#pragma once
// A button's rewarded video for one life: watched to the end, the player gets the life.

#include <string>

#include "platform/component.h"
#include "platform/event.h"

namespace qv {

class IAnalyticsLog;

class ShowRewardedAd final : public Component {
public:
    std::string adName = "default";
    // Unset: the program's analytics back end.
    IAnalyticsLog* analytics = nullptr;
    Event<> CompleteEvent;
    Event<> FailedEvent;

    void Show();

private:
    void RewardHandler(bool result);
};

}  // namespace qv
