#pragma once
// One quest's row in the quest lists: its count, a progress bar, the reward preview while the
// quest is open, the claim button once it is finished, and the button that swaps it for another
// quest of its group (after a question when a message template is set).

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/template.h"

namespace qv {

class Achievement;
class Button;
class GameObject;
class UIText;

class AchievementsLine final : public Component {
public:
    Ref<UIText> countText;
    Ref<UIText> descriptionText;
    Ref<UIText> rewardText;
    Ref<GameObject> rewardGroup;
    Ref<GameObject> getButton;
    // Its presence switches on the question before a quest is replaced.
    Template renewMessage;
    Ref<Achievement> achievement;

    Event<float> ChangeProgressEvent;
    Event<bool> TargetAchievedEvent;
    Event<> RewardReceivedEvent;

    // The quest's row under parent, bound to it and showing its count; nullptr without a template.
    static AchievementsLine* CreateInstance(GameObject* parent, Achievement* quest);

    void RefreshRewardGroup();
    void GetButton_Click();
    void RenewButton_Click();
    void RenewTask();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ChangeCountHandler(int current, int target);
    void Unsubscribe();

    EventToken countToken_ = 0;
    EventToken resetToken_ = 0;
    EventToken rewardToken_ = 0;
    Ref<Achievement> subscribed_;
};

}  // namespace qv
