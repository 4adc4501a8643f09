#pragma once
// The level chest: ready each time the number of passed levels reaches its target; opening it
// moves the target one block of levels further. The target lives in the preference store.

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "progression/profile/profile_link.h"

namespace qv {

class LevelChestController final : public Component {
public:
    static constexpr int kMinTargetIncrement = 10;

    int targetIncrementCount = 20;
    std::string targetCommitSaveKey = "targetlevelqorv";

    static LevelChestController* Instance();

    int LevelTarget() const { return levelTarget_; }
    bool IsStarted() const { return started_; }
    // The number of passed levels (0 without a profile).
    int CurrentLevel() const;
    bool TargetAchieved() const { return CurrentLevel() >= levelTarget_; }

    Event<int, int> LoadChestEvent;    // current, target
    Event<int, int> ChangeChestEvent;  // current, target

    void Load();
    void Validate();
    void SetNextTarget();
    void ResetChest();

protected:
    void Awake() override;
    void Start() override;

private:
    int levelTarget_ = 20;
    bool started_ = false;
    bool duplicate_ = false;
};

}  // namespace qv
