/*
 * Answers which quests of a group are started and picks one that is not. The started state is
 * asked from the quests at each call and never cached, so the answers follow every change at once.
 * The list holds plain pointers that are not deleted here, so the quests must outlive the group.
 */
#include "progression/quests/quest_group.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/random.h"
#include "progression/quests/achievement.h"

namespace qv {

// A container without a name gives the group the name "unknown".
QuestGroup::QuestGroup(const GameObject& container)
    : groupName(container.Name().empty() ? "unknown" : container.Name()),
      quests(container.GetComponentsInChildren<Achievement>(true)) {}

QuestGroup::QuestGroup(std::vector<Achievement*> list) : quests(std::move(list)) {}

QuestGroup::QuestGroup(std::vector<Achievement*> list, const std::string& name)
    : groupName(name.empty() ? "unknown" : name), quests(std::move(list)) {}

std::vector<Achievement*> QuestGroup::GetAllStarted() const {
    std::vector<Achievement*> out;
    for (Achievement* q : quests)
        if (q->IsStarted()) out.push_back(q);
    return out;
}

std::vector<Achievement*> QuestGroup::GetAllNotStarted() const {
    std::vector<Achievement*> out;
    for (Achievement* q : quests)
        if (!q->IsStarted()) out.push_back(q);
    return out;
}

// List order decides, and nullptr means that no quest is started.
Achievement* QuestGroup::GetFirstStarted() const {
    auto it = std::find_if(quests.begin(), quests.end(), [](Achievement* q) { return q->IsStarted(); });
    return it == quests.end() ? nullptr : *it;
}

Achievement* QuestGroup::GetFirstNotStarted() const {
    auto it = std::find_if(quests.begin(), quests.end(), [](Achievement* q) { return !q->IsStarted(); });
    return it == quests.end() ? nullptr : *it;
}

// Draws from the shared generator and so moves its sequence on; the overload below draws from the
// caller's generator instead.
Achievement* QuestGroup::GetRandomNotStarted() const {
    std::vector<Achievement*> open = GetAllNotStarted();
    // An empty list has no valid index, so it returns before drawing a number.
    if (open.empty()) return nullptr;
    return open[static_cast<std::size_t>(Rnd::Range(0, static_cast<int>(open.size())))];
}

Achievement* QuestGroup::GetRandomNotStarted(Random& rng) const {
    std::vector<Achievement*> open = GetAllNotStarted();
    if (open.empty()) return nullptr;
    // The upper bound is left out of the draw: three open quests give index 0, 1 or 2.
    return open[static_cast<std::size_t>(rng.Range(0, static_cast<int>(open.size())))];
}

// Compares addresses, so another quest object with the same id is not a match.
bool QuestGroup::ContainsQuest(const Achievement* quest) const {
    return std::find(quests.begin(), quests.end(), quest) != quests.end();
}

}  // namespace qv
