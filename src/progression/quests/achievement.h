#pragma once
// One quest: a count towards a target, a reward to claim once and a flag saying whether the quest
// is in play. The count, the claim and the flag live in the preference store under keys built from
// the quest's unique name. The kinds below say what counts.

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/template.h"

namespace qv {

class GameObject;

class Achievement : public Component {
public:
    // --- configuration ---
    // Stands in for the scene object's identifier in the unique name; fixed per authored quest so
    // that stored progress finds its quest again in every run and every scene.
    int questId = 0;
    int targetCount = 1;
    Template achievementsLineTemplate;
    bool dLog = false;
    std::string prefix = "achievement_";
    // What the row says ("Pop 40 red bubbles") and what the reward preview says.
    std::string description;
    std::string rewardText;

    // --- state ---
    int CurrentCount() const { return currentCount_; }
    bool RewardReceived() const { return rewardReceived_; }
    bool IsStarted() const { return started_; }
    bool TargetAchieved() const { return currentCount_ >= targetCount; }

    Event<int, int> ChangeCurrentCountEvent;  // currentCount, targetCount
    // The reward; the scene adds the actions that hand it out.
    Event<> RewardReceivedEvent;
    Event<> ResetReceivedEvent;
    Event<bool> ChangeStartedEvent;

    virtual std::string GetUniqueName() const { return "achievement"; }
    virtual void Load() {}
    // A quest that measures across quest periods (days in a row) keeps its count and its place
    // when a period ends, until it is claimed.
    virtual bool SpansPeriods() const { return false; }

    void IncCurrentCount();
    void ResetCurrentCount();
    void LoadCurrentCount();
    void LoadRewardReceived();
    void SetRewardReceived();
    void ResetRewardReceived();
    void OnGetRewardEvent();
    void LoadStarted();
    void SetAsStarted(bool started);
    void FullReset();
    // The row made from the line template under parent, or nullptr without a template.
    GameObject* CreateGuiLine(GameObject* parent) const;

    std::string SaveCountKey() const { return prefix + "count_" + GetUniqueName(); }
    std::string SaveRewardReceivedKey() const { return prefix + "received_" + GetUniqueName(); }
    std::string SaveStartedKey() const { return prefix + "started" + GetUniqueName(); }
    std::string SaveStageKey() const { return prefix + "stage_" + GetUniqueName(); }

protected:
    // Logs the count after it changed; the booster kind adds its own line.
    virtual void LogCount() const;

private:
    int currentCount_ = 0;
    bool rewardReceived_ = false;
    bool started_ = false;
};

}  // namespace qv
