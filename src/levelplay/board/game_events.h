#pragma once
// The process-wide hub of level-play notifications. Subscribers add themselves when they start and
// remove themselves when destroyed; raising with no subscriber does nothing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"

namespace qv {

class CellsGroup;
class LevelConstructSet;

class GameEvents {
public:
    // A booster was spent (booster id).
    static Event<int> ApplyBoosterEvent;
    // A bubble was collected from a shot area or at the end of its fall, or an overlay was collected.
    static Event<int> CollectGridObjectEvent;
    // A falling bubble finished its fall (raised right after its CollectGridObjectEvent).
    static Event<int> CollectFallDownGridObjectEvent;
    // The launcher collected a same-colour group: the shot bubble's id and the group.
    static Event<int, const CellsGroup&> MatchCollectByIdEvent;
    // The level's result became a win (true) or a loss (false).
    static Event<const LevelConstructSet*, bool> CompleteLevelEvent;

    // Loosely coupled notices by string id with a JSON parameter text.
    using CommonHandler = std::shared_ptr<std::function<void(const std::string&)>>;
    static void AddCommonEventHandler(const std::string& id, CommonHandler handler);
    static void RemoveCommonEventHandler(const std::string& id, const CommonHandler& handler);
    static void OnCommonEvent(const std::string& id, const std::string& jsonParam);

    // Drops every subscriber (tests, and a fresh start of the program state).
    static void ClearAll();

private:
    static std::map<std::string, std::vector<CommonHandler>>& CommonEventHandlersDict();
};

}  // namespace qv
