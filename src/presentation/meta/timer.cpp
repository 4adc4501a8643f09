/*
 * Pays a reward by leaderboard rank once per waiting period and counts down in between. Start
 * loads the time of the last claim from the preferences; Update then works only while the button
 * is disabled, and enables it once IsRewReady turns true. ClaimReward stores the new claim time,
 * looks up the player's rank in the shared score list, turns it into a reward and pays it out.
 * IsRewReady also changes the caption when the wait is over, so it is more than a query.
 */
#include "presentation/meta/timer.h"

#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/chests/timed_reward.h"
#include "progression/leaderboard/leaderboard.h"
#include "progression/leaderboard/score_manager.h"
#include "progression/profile/match_player.h"
#include "progression/timers/local_now.h"

namespace qv {

void Timer::Start() {
    if (!RewButton) RewButton = gameObject().GetComponent<Button>();
    LastChestOpen = TimedReward::ParseTicks(PlayerPrefs::GetString(TimedReward::kLastClaimKey, ""));
    if (!IsRewReady() && RewButton) RewButton->interactable = false;
}

double Timer::RemainingSeconds() const {
    return TimedReward::RemainingSeconds(LastChestOpen, TimedReward::TicksOf(LocalNow()), msToWait);
}

bool Timer::IsRewReady() {
    if (RemainingSeconds() > 0.0) return false;
    if (UIText* t = Timer1.Get()) t->text = "Claim Reward";
    return true;
}

void Timer::Update() {
    Button* button = RewButton.Get();
    // An enabled button needs no polling; the countdown starts again when a claim disables it.
    if (!button || button->interactable) return;
    if (IsRewReady()) {
        button->interactable = true;
        return;
    }
    if (UIText* t = Timer1.Get()) t->text = TimedReward::CountdownText(RemainingSeconds());
}

void Timer::ClaimReward() {
    // A press that reaches a disabled button (or a second press in one frame) pays nothing.
    if (!IsRewReady()) return;
    // The batch lives to the end of the function, so its scope spans both the claim time and the
    // payouts.
    PrefsBatch batch;
    LastChestOpen = TimedReward::TicksOf(LocalNow());
    PlayerPrefs::SetString(TimedReward::kLastClaimKey, std::to_string(LastChestOpen));
    lastRank_ = scoreManager ? scoreManager->RankOf(Leaderboard::kPlayerName) : 0;
    const TimedReward::RankReward r = TimedReward::ForRank(lastRank_, Armagedon, Line, Rainbow);
    // Coins, infinite life and lives need a profile and are skipped without one; boosters, picture
    // and panel go ahead regardless.
    if (MatchPlayer* profile = MatchPlayer::Instance()) {
        if (r.reward.coins > 0) profile->AddCoins(r.reward.coins);
        if (r.reward.infiniteLifeHours > 0) profile->StartInfiniteLife(r.reward.infiniteLifeHours);
        if (r.reward.lives > 0) profile->AddLifes(r.reward.lives);
    }
    for (const auto& [id, count] : r.reward.boosters) AddBoosterCount(id, count);
    if (r.showTest && Image && Test) Image->sprite = Test;
    ShowPanel(r.panel);
    if (Button* b = RewButton.Get()) b->interactable = false;
}

void Timer::ShowPanel(int panel) {
    const Ref<GameObject>* panels[] = {&Panel1, &Panel2, &Panel3, &Panel4, &Panel5};
    // Panels count from 1, so panel 3 is panels[2]. A number outside 1 to 5 opens nothing.
    if (panel >= 1 && panel <= 5)
        if (GameObject* p = panels[panel - 1]->Get()) p->SetActive(true);
}

}  // namespace qv
