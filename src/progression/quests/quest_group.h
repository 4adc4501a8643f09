#pragma once
// A named set of quests from which the quest list takes at most one at a time.

#include <string>
#include <vector>

namespace qv {

class Achievement;
class GameObject;
class Random;

class QuestGroup final {
public:
    // Every quest below the container, named after it.
    explicit QuestGroup(const GameObject& container);
    explicit QuestGroup(std::vector<Achievement*> quests);
    QuestGroup(std::vector<Achievement*> quests, const std::string& name);

    const std::string& GroupName() const { return groupName; }
    int Length() const { return static_cast<int>(quests.size()); }
    const std::vector<Achievement*>& Quests() const { return quests; }

    std::vector<Achievement*> GetAllStarted() const;
    std::vector<Achievement*> GetAllNotStarted() const;
    Achievement* GetFirstStarted() const;
    Achievement* GetFirstNotStarted() const;
    Achievement* GetRandomNotStarted() const;
    Achievement* GetRandomNotStarted(Random& rng) const;
    bool ContainsQuest(const Achievement* quest) const;

private:
    std::string groupName = "unknown";
    std::vector<Achievement*> quests;
};

}  // namespace qv
