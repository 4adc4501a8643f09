#pragma once
// The seven reward days of the daily series and which of them a due day shows.

#include <string>
#include <vector>

#include "progression/quests/meta_reward.h"

namespace qv::DailyRewardLines {

struct RewardDay {
    std::string title;
    MetaReward reward;
};

const std::vector<RewardDay>& AuthoredDays();

// The line of the due day among lineCount lines: day mod lineCount when the series repeats, else
// the day held at the last line; -1 when nothing is due or there are no lines.
int DueLineIndex(int rewardDay, int lineCount, bool repeatingReward);

}  // namespace qv::DailyRewardLines
