#include "levelplay/board/game_events.h"

#include <algorithm>

#include "levelplay/board/game_enums.h"

namespace qv {

Event<int> GameEvents::ApplyBoosterEvent;
Event<int> GameEvents::CollectGridObjectEvent;
Event<int> GameEvents::CollectFallDownGridObjectEvent;
Event<int, const CellsGroup&> GameEvents::MatchCollectByIdEvent;
Event<const LevelConstructSet*, bool> GameEvents::CompleteLevelEvent;

std::map<std::string, std::vector<GameEvents::CommonHandler>>& GameEvents::CommonEventHandlersDict() {
    static std::map<std::string, std::vector<CommonHandler>> dict;
    return dict;
}

void GameEvents::AddCommonEventHandler(const std::string& id, CommonHandler handler) {
    if (!handler) return;
    CommonEventHandlersDict()[id].push_back(std::move(handler));
}

void GameEvents::RemoveCommonEventHandler(const std::string& id, const CommonHandler& handler) {
    if (!handler) return;
    auto& dict = CommonEventHandlersDict();
    auto it = dict.find(id);
    if (it == dict.end()) return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), handler);
    if (pos != list.end()) list.erase(pos);
}

void GameEvents::OnCommonEvent(const std::string& id, const std::string& jsonParam) {
    auto& dict = CommonEventHandlersDict();
    auto it = dict.find(id);
    if (it == dict.end()) return;
    auto handlers = it->second;  // a handler may change the list while we call it
    for (auto& h : handlers) {
        if (h && *h) (*h)(jsonParam);
    }
}

void GameEvents::ClearAll() {
    ApplyBoosterEvent.Clear();
    CollectGridObjectEvent.Clear();
    CollectFallDownGridObjectEvent.Clear();
    MatchCollectByIdEvent.Clear();
    CompleteLevelEvent.Clear();
    CommonEventHandlersDict().clear();
}

const char* ToString(GameResult r) {
    switch (r) {
        case GameResult::None: return "None";
        case GameResult::Win: return "Win";
        case GameResult::PreLoose: return "PreLoose";
        case GameResult::Loose: return "Loose";
    }
    return "None";
}

}  // namespace qv
