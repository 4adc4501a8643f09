/*
 * Turns level-play events into quest counts. Loading restores the stored progress and then
 * subscribes through a virtual call, so each kind listens to its own event. A handler counts one
 * when the quest is started, its kind is set and the event's id matches that kind.
 */
#include "progression/quests/event_achievements.h"

#include "levelplay/board/game_events.h"
#include "levelplay/data/level_construct_set.h"
#include "platform/log.h"

namespace qv {

// Stored values are read before subscribing, so an event adds to the restored count. The
// subscription is kept as a member because its handler captures this, and OnDestroy resets it.
void EventAchievement::Load() {
    LoadRewardReceived();
    LoadCurrentCount();
    LoadStarted();
    subscription_ = Subscribe();
}

// ---------------------------------------------------------------- collect

std::string CollectGridObjectAchievement::GetUniqueName() const {
    // Object 18 in quest 1303 gives "1303_gridobjectcollect_18"; without a kind the name ends at
    // the underscore.
    return std::to_string(questId) + "_gridobjectcollect_" + IdText(gridObject);
}

Subscription CollectGridObjectAchievement::Subscribe() {
    return Subscription(GameEvents::Current().CollectGridObjectEvent, [this](int id) {
        // IsStarted is asked at each event, so a quest put in play after loading counts without
        // subscribing again.
        if (IsStarted() && gridObject && *gridObject == id) IncCurrentCount();
    });
}

// ---------------------------------------------------------------- complete level

std::string CompleteLevelAchievement::GetUniqueName() const {
    return std::to_string(questId) + "_completelevel_" + IdText(gameTarget);
}

Subscription CompleteLevelAchievement::Subscribe() {
    return Subscription(
        GameEvents::Current().CompleteLevelEvent,
        [this](const LevelConstructSet* level, bool win) { CompleteLevelHandler(level, win); });
}

void CompleteLevelAchievement::CompleteLevelHandler(const LevelConstructSet* level, bool win) {
    // Lost levels and a null level are dropped before the mission is read.
    if (!win || !level || !IsStarted() || !gameTarget) return;
    if (level->LevelMission().GameTargetID() == *gameTarget) IncCurrentCount();
}

// ---------------------------------------------------------------- use booster

std::string UseBoosterAchievement::GetUniqueName() const {
    return std::to_string(questId) + "_usebooster_" + IdText(booster);
}

Subscription UseBoosterAchievement::Subscribe() {
    return Subscription(GameEvents::Current().ApplyBoosterEvent, [this](int id) {
        if (dLog) Log::Debug("use booster event: ", id);
        if (IsStarted() && booster && *booster == id) IncCurrentCount();
    });
}

void UseBoosterAchievement::LogCount() const {
    if (dLog) Log::Debug("increase count: ", CurrentCount());
}

}  // namespace qv
