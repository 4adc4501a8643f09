#pragma once
// The star chest: fills with the stars of every passed level (replays count again), is ready at
// its target and empties when opened. Stars beyond the target are lost.

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "progression/profile/profile_link.h"

namespace qv {

class StarChestController final : public Component {
public:
    static constexpr int kMinStarsTarget = 3;

    int targetStarsCount = 30;
    std::string starsCommitSaveKey = "cheststarsforest";

    static StarChestController* Instance();

    int StarsInChest() const { return starsInChest_; }
    int StarsTarget() const { return targetStarsCount; }
    bool IsStarted() const { return started_; }
    bool TargetAchieved() const { return starsInChest_ >= targetStarsCount; }

    Event<int, int> LoadChestEvent;    // stars, target
    Event<int, int> ChangeChestEvent;  // stars, target

    void LoadStarsInChest();
    void Validate();
    void AddLevelStarsInChest(int stars);
    void PassLevelEventHandler();
    void ResetData();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int starsInChest_ = 0;
    bool started_ = false;
    bool duplicate_ = false;
    ProfileLink profile_;
};

}  // namespace qv
