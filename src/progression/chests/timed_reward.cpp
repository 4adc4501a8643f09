/*
 * Pure functions behind the timed reward, with no state of their own. A clock time becomes ticks
 * through TicksOf, saved text becomes ticks through ParseTicks, and RemainingSeconds compares the
 * two for CountdownText to print. ForRank is separate and maps a leaderboard place to its payout.
 */
#include "progression/chests/timed_reward.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace qv::TimedReward {

namespace {
// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochOffsetMs = 62'135'596'800'000;
constexpr std::uint64_t kTicksPerMs = 10'000;
}  // namespace

std::uint64_t TicksOf(LocalDateTime t) {
    // Times before the year 1 are held at 0, since the cast to unsigned would turn a negative into
    // a huge value.
    const std::int64_t ms = std::max<std::int64_t>(0, t.ms + kEpochOffsetMs);
    return static_cast<std::uint64_t>(ms) * kTicksPerMs;
}

std::uint64_t ParseTicks(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing must consume the whole text: "12x" stops at the x and yields 0, not 12.
    if (ec != std::errc{} || ptr != end) return 0;
    return value;
}

double RemainingSeconds(std::uint64_t lastClaimTicks, std::uint64_t nowTicks, float msToWait) {
    // The comparison guards the unsigned subtraction from wrapping. A wait of 60000 ms with
    // 150,000,000 ticks elapsed (15000 ms) leaves 45 seconds.
    const std::uint64_t elapsedMs = nowTicks > lastClaimTicks ? (nowTicks - lastClaimTicks) / kTicksPerMs : 0;
    return (static_cast<double>(msToWait) - static_cast<double>(elapsedMs)) / 1000.0;
}

std::string CountdownText(double remainingSeconds) {
    // Fractions round down and overdue times show as zero: 18187.9 becomes 18187, printed as 5h
    // 03m 07s.
    const long long total = std::max(0LL, static_cast<long long>(std::floor(remainingSeconds)));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lldh %02lldm %02llds ", total / 3600, total / 60 % 60, total % 60);
    return buf;
}

RankReward ForRank(int rank, int armageddon, int line, int rainbow) {
    auto each = [=](int n) {
        return std::vector<std::pair<int, int>>{{armageddon, n}, {line, n}, {rainbow, n}};
    };
    if (rank == 1) return {MetaReward::Of(1000, 0, 24, each(5)), 1, false};
    if (rank == 2) return {MetaReward::Of(500, 0, 3, each(2)), 2, false};
    if (rank == 3) return {MetaReward::Of(300, 0, 2, each(1)), 3, true};
    if (rank >= 4 && rank <= 10) return {MetaReward::Of(100, 1, 0, {{line, 1}, {rainbow, 1}}), 4, true};
    // Rank 0, negative ranks and ranks past 10 get an empty reward and panel 5.
    return {{}, 5, true};
}

}  // namespace qv::TimedReward
