#pragma once
// The quests that count level-play events while they are in play: collecting a kind of grid
// object, winning a level with a kind of target, and spending a kind of booster. A quest without
// its kind set never counts.

#include <optional>
#include <string>

#include "platform/event.h"
#include "progression/quests/achievement.h"

namespace qv {

class LevelConstructSet;

// Shared loading and event subscription of the three counting kinds.
class EventAchievement : public Achievement {
public:
    void Load() override;

protected:
    EventAchievement() { dLog = true; }
    void OnDestroy() override { subscription_.Reset(); }
    virtual Subscription Subscribe() = 0;
    static std::string IdText(const std::optional<int>& id) { return id ? std::to_string(*id) : ""; }

private:
    Subscription subscription_;
};

class CollectGridObjectAchievement final : public EventAchievement {
public:
    std::optional<int> gridObject;  // catalog id of the object kind
    std::string GetUniqueName() const override;

protected:
    Subscription Subscribe() override;
};

class CompleteLevelAchievement final : public EventAchievement {
public:
    std::optional<int> gameTarget;  // catalog id of the level target kind
    std::string GetUniqueName() const override;

protected:
    Subscription Subscribe() override;

private:
    void CompleteLevelHandler(const LevelConstructSet* level, bool win);
};

class UseBoosterAchievement final : public EventAchievement {
public:
    std::optional<int> booster;  // catalog id of the booster kind
    std::string GetUniqueName() const override;

protected:
    Subscription Subscribe() override;
    void LogCount() const override;
};

}  // namespace qv
