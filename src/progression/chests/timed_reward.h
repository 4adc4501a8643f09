#pragma once
// The timed star reward's arithmetic: claim times as ticks of 100 ns since the year 1 (stored
// as decimal text under "ColectStars"), the time left before the next claim, and what each
// leaderboard rank pays out.

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "progression/quests/meta_reward.h"

namespace qv {

namespace TimedReward {

inline const std::string kLastClaimKey = "ColectStars";

std::uint64_t TicksOf(LocalDateTime t);
// 0 for empty, negative, non-numeric or out-of-range text.
std::uint64_t ParseTicks(const std::string& text);
// Seconds left before the next claim; 0 or less means ready. A claim stamped in the future (the
// clock was set back) counts as just made rather than making the player wait longer.
double RemainingSeconds(std::uint64_t lastClaimTicks, std::uint64_t nowTicks, float msToWait);
// "5h 03m 07s " for the countdown caption.
std::string CountdownText(double remainingSeconds);

struct RankReward {
    MetaReward reward;
    int panel = 5;  // 1..5, the result panel to show
    bool showTest = false;
};
// The three boosters the reward gives (the catalog's Armageddon, Line and Rainbow by default).
RankReward ForRank(int rank, int armageddon = BoosterIds::kArmageddon, int line = BoosterIds::kLine,
                   int rainbow = BoosterIds::kRainbow);

}  // namespace TimedReward

}  // namespace qv
