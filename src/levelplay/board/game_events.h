#pragma once
// The hub of level-play notifications, one per runtime's level (LevelContext). Subscribers add
// themselves when they start and remove themselves when destroyed; raising with no subscriber
// does nothing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"

namespace qv {

class CellsGroup;
class LevelConstructSet;
class Runtime;

class GameEvents {
public:
    // The hub of the current runtime's level, and of a given runtime's.
    static GameEvents& Current();
    static GameEvents& Of(Runtime& rt);

    // A booster was spent (booster id).
    Event<int> ApplyBoosterEvent;
    // A bubble was collected from a shot area or at the end of its fall, or an overlay was collected.
    Event<int> CollectGridObjectEvent;
    // A falling bubble finished its fall (raised right after its CollectGridObjectEvent).
    Event<int> CollectFallDownGridObjectEvent;
    // The launcher collected a same-colour group: the shot bubble's id and the group.
    Event<int, const CellsGroup&> MatchCollectByIdEvent;
    // The level's result became a win (true) or a loss (false).
    Event<const LevelConstructSet*, bool> CompleteLevelEvent;

    // Loosely coupled notices by string id with a JSON parameter text.
    using CommonHandler = std::shared_ptr<std::function<void(const std::string&)>>;
    void AddCommonEventHandler(const std::string& id, CommonHandler handler);
    void RemoveCommonEventHandler(const std::string& id, const CommonHandler& handler);
    void OnCommonEvent(const std::string& id, const std::string& jsonParam);

    // Drops every subscriber.
    void Clear();
    // Drops every subscriber of the current runtime's hub (tests).
    static void ClearAll() { Current().Clear(); }

private:
    std::map<std::string, std::vector<CommonHandler>> commonEventHandlers_;
};

}  // namespace qv
