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
class UIText;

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

// Shows the series: claimed days marked received and the due day marked today. With nothing due
// (opened from the map's button) it marks the days claimed so far and the next one, says when that
// comes, and its button closes the window.
class DailyRewardPU final : public PopUpsController {
public:
    std::vector<Ref<DailyRewardLine>> dailyRewardLines;
    int rewDay = -1;
    Ref<DailyRewardLine> currLine;
    Ref<UIText> statusText;
    Ref<UIText> claimLabel;

    void RefreshWindow() override;
    void Apply_Click();

protected:
    void Update() override;

private:
    void MarkLines(int line);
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
    Routine Offer();
};

}  // namespace qv
