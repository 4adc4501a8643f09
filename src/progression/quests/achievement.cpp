#include "progression/quests/achievement.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace qv {

void Achievement::IncCurrentCount() {
    // A quest at its target still raises and writes, so every display stays in step.
    currentCount_ = std::min(currentCount_ + 1, std::max(targetCount, 0));
    ChangeCurrentCountEvent(currentCount_, targetCount);
    LogCount();
    PlayerPrefs::SetInt(SaveCountKey(), currentCount_);
}

void Achievement::LogCount() const {
    if (dLog) Log::Debug(GetUniqueName(), " target ", currentCount_);
}

void Achievement::ResetCurrentCount() {
    if (currentCount_ == 0) return;
    currentCount_ = 0;
    PlayerPrefs::SetInt(SaveCountKey(), 0);
    ChangeCurrentCountEvent(0, targetCount);
}

void Achievement::LoadCurrentCount() {
    // A damaged value never shows more than the target or less than nothing.
    currentCount_ = std::clamp(PlayerPrefs::GetInt(SaveCountKey(), 0), 0, std::max(targetCount, 0));
}

void Achievement::LoadRewardReceived() {
    rewardReceived_ = PlayerPrefs::GetInt(SaveRewardReceivedKey(), 0) == 1;
}

void Achievement::SetRewardReceived() {
    rewardReceived_ = true;
    PlayerPrefs::SetInt(SaveRewardReceivedKey(), 1);
}

void Achievement::ResetRewardReceived() {
    rewardReceived_ = false;
    PlayerPrefs::SetInt(SaveRewardReceivedKey(), 0);
    ResetReceivedEvent();
}

void Achievement::OnGetRewardEvent() {
    // Marked as received only together with the reward, and the reward only once.
    PrefsBatch batch;
    SetRewardReceived();
    RewardReceivedEvent();
}

void Achievement::LoadStarted() {
    const int value = PlayerPrefs::GetInt(SaveStartedKey(), 0);
    started_ = value > 0;
    if (started_ && dLog) Log::Debug(gameObject().Name(), " strted ", value);
}

void Achievement::SetAsStarted(bool started) {
    const bool changed = started != started_;
    started_ = started;
    PlayerPrefs::SetInt(SaveStartedKey(), started ? 1 : 0);
    if (changed) ChangeStartedEvent(started);
}

void Achievement::FullReset() {
    ResetRewardReceived();
    ResetCurrentCount();
    SetAsStarted(false);
}

GameObject* Achievement::CreateGuiLine(GameObject* parent) const {
    if (!achievementsLineTemplate) return nullptr;
    GameObject* line = achievementsLineTemplate.Instantiate(parent);
    if (line) line->SetLocalScale({1.0f, 1.0f, 1.0f});
    return line;
}

}  // namespace qv
