/*
 * Hands level-play notices to their subscribers through the hub that a runtime's LevelContext
 * owns. Notices by string id go through a map from the id to a list of shared handlers, called in
 * the order they were added; of the typed events, this code only does the clearing. The text names
 * of the game results are kept here too.
 */
#include "levelplay/board/game_events.h"

#include <algorithm>

#include "levelplay/board/game_enums.h"
#include "levelplay/board/level_context.h"

namespace qv {

GameEvents& GameEvents::Current() {
    return LevelContext::Current().events;
}
GameEvents& GameEvents::Of(Runtime& rt) {
    return LevelContext::Of(rt).events;
}

void GameEvents::AddCommonEventHandler(const std::string& id, CommonHandler handler) {
    if (!handler) return;
    commonEventHandlers_[id].push_back(std::move(handler));
}

// Handlers are compared by shared pointer, not by what they do, so a subscriber must keep the
// pointer it added. One call removes one entry: a handler added twice is still called once
// afterwards.
void GameEvents::RemoveCommonEventHandler(const std::string& id, const CommonHandler& handler) {
    if (!handler) return;
    auto it = commonEventHandlers_.find(id);
    if (it == commonEventHandlers_.end()) return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), handler);
    if (pos != list.end()) list.erase(pos);
}

void GameEvents::OnCommonEvent(const std::string& id, const std::string& jsonParam) {
    auto it = commonEventHandlers_.find(id);
    if (it == commonEventHandlers_.end()) return;
    auto handlers = it->second;  // a handler may change the list while we call it
    for (auto& h : handlers) {
        if (h && *h) (*h)(jsonParam);
    }
}

void GameEvents::Clear() {
    ApplyBoosterEvent.Clear();
    CollectGridObjectEvent.Clear();
    CollectFallDownGridObjectEvent.Clear();
    MatchCollectByIdEvent.Clear();
    CompleteLevelEvent.Clear();
    commonEventHandlers_.clear();
}

const char* ToString(GameResult r) {
    switch (r) {
        case GameResult::None:
            return "None";
        case GameResult::Win:
            return "Win";
        case GameResult::PreLoose:
            return "PreLoose";
        case GameResult::Loose:
            return "Loose";
    }
    // Reached only by a number cast to GameResult that matches no enumerator.
    return "None";
}

}  // namespace qv
