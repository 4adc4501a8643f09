#pragma once
// The daily reward on screen: the controller that offers the due reward in a popup, the popup
// with a line per day of the cycle, and one day's line with its marks and reward.

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/template.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv {

class GameObject;

class DailyRewardLine final : public Component {
public:
    Ref<GameObject> rewardReceivedImage;
    Ref<GameObject> currentDayImage;
    Event<> StartCurrentRewardDayEvent;
    Event<> StartOldRewardDayEvent;
    Event<> StartNextRewardDayEvent;
    Event<> ApplyRewardEvent;

    void SetData(int day, int rewardDay);
    void Apply() { ApplyRewardEvent(); }
};

class DailyRewardPU final : public PopUpsController {
public:
    std::vector<Ref<DailyRewardLine>> dailyRewardLines;
    int rewDay = -1;
    Ref<DailyRewardLine> currLine;

    void RefreshWindow() override;
    void Apply_Click();
};

class DailyRewardGUIController final : public Component {
public:
    static constexpr float kOfferDelay = 1.5f;

    Template dailyRewardWindowTemplate;
    int rewDay = -1;

    void TimePassedEventHandler();

protected:
    void Start() override;

private:
    Routine Offer(bool waitForController);
};

}  // namespace qv
