/*
 * Keeps the week's rewards in one table, built on the first call and shared by reference
 * afterwards, and turns a day number into a line index.
 */
#include "progression/daily/daily_reward_lines.h"

#include <algorithm>

namespace qv::DailyRewardLines {

const std::vector<RewardDay>& AuthoredDays() {
    using namespace BoosterIds;
    // The week builds up to a big seventh day.
    static const std::vector<RewardDay> days = {
        {"Day 1", MetaReward::Of(50)},
        {"Day 2", MetaReward::Of(75)},
        {"Day 3", MetaReward::Of(50, 0, 0, {{kLine, 1}})},
        {"Day 4", MetaReward::Of(100, 1)},
        {"Day 5", MetaReward::Of(100, 0, 0, {{kRainbow, 1}})},
        {"Day 6", MetaReward::Of(150, 0, 0, {{kBomb, 1}, {kFireball, 1}})},
        {"Day 7", MetaReward::Of(300, 0, 2, {{kArmageddon, 1}})},
    };
    return days;
}

int DueLineIndex(int rewardDay, int lineCount, bool repeatingReward) {
    if (rewardDay < 0 || lineCount <= 0) return -1;
    return repeatingReward ? rewardDay % lineCount : std::min(rewardDay, lineCount - 1);
}

}  // namespace qv::DailyRewardLines
