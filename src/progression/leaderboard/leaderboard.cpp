/*
 * Builds a board of one earned score and many invented ones. PlayerScore turns the stored stars
 * into points, with LastLevel supplying how far to count; Fill then scales the bound table by that
 * score and draws a name and a score for each bound. The opponents therefore move with the player,
 * and they change with the state of the Random passed in.
 */
#include "progression/leaderboard/leaderboard.h"

#include <algorithm>
#include <limits>

#include "platform/random.h"
#include "progression/profile/match_player.h"

namespace qv::Leaderboard {

namespace {

// Each bound is a * P + b.
struct Bound {
    // Multiplier of the player's score; 0 makes the bound a constant that ignores the player.
    int a;
    int b;
};

// Most opponents sit just around the player, a few far above, a few low ones at the bottom.
constexpr Bound kBounds[] = {
    {3, 10}, {1, 1},  {1, 2},  {1, 3},  {1, 4},  {1, 5},  {3, 6},  {0, 8},  {0, 12}, {0, 15}, {0, 17},
    {1, -4}, {1, -1}, {0, 20}, {0, 11}, {0, 21}, {0, 11}, {2, 1},  {2, 2},  {2, 1},  {3, 2},  {1, -2},
    {1, 1},  {1, 2},  {1, 1},  {1, 2},  {1, 1},  {1, 3},  {1, 1},  {1, 2},  {1, 1},  {1, 2},  {1, 1},
    {1, 4},  {1, 1},  {1, 1},  {1, 4},  {1, 2},  {1, 1},  {1, 5},  {1, 1},  {1, 2},  {1, 1},  {1, 2},
    {1, 1},  {1, 3},  {1, 1},  {1, 2},  {1, 1},  {1, 2},  {1, 1},  {1, 2},  {1, 1},  {1, 2},  {1, 1},
    {1, 4},  {1, 1},  {1, 2},  {1, 1},  {1, 2},  {1, 1},  {1, 5},  {1, 1},  {1, 2},  {1, 1},  {1, 2},
    {1, 1},  {1, 2},  {1, 6},  {1, 2},  {1, 1},  {1, 2},  {1, 1},  {1, 5},  {1, 1},  {1, 5},  {1, 1},
    {1, 2},  {1, 1},  {1, 2},  {1, 1},  {1, 2},  {1, 1},  {0, 5},  {1, 1},  {1, 2},  {1, 1},  {1, 3},
    {1, 1},  {1, 2},  {1, 5},  {1, 7},  {1, 7},  {1, 2},  {0, 10}, {0, 11}, {0, 7},  {0, 4},
};
// Adding or removing a bound without changing kOpponentCount stops the build here.
static_assert(std::size(kBounds) == kOpponentCount);

constexpr int kLowestScore = 2;

}  // namespace

std::vector<long long> ScoreBounds(long long playerScore) {
    std::vector<long long> out;
    out.reserve(std::size(kBounds));
    // For a score of 330, {3, 10} gives 1000, {1, -4} gives 326 and {0, 8} stays 8.
    for (const Bound& b : kBounds) out.push_back(b.a * playerScore + b.b);
    return out;
}

int RandomScore(long long bound, Random& rng) {
    // A bound of 3 leaves only the score 2, and anything lower, negative bounds included, leaves
    // an empty range; both skip the draw.
    if (bound <= kLowestScore + 1) return kLowestScore;
    // Clamped while still 64-bit, since the cast below would otherwise mangle a bound beyond int.
    const long long top = std::min<long long>(bound, std::numeric_limits<int>::max());
    return rng.Range(kLowestScore, static_cast<int>(top));
}

int LastLevel() {
    const MatchPlayer* profile = MatchPlayer::Instance();
    const int passed = profile ? profile->TopPassedLevel() + 1 : 0;
    return std::max(MatchPlayer::CurrentLevel(), passed) + 1;
}

long long PlayerScore(int lastLevel, long long startAmount) {
    long long score = startAmount;
    const int last = std::min(lastLevel, MatchPlayer::kMaxLevelIndex);
    // A negative star count adds nothing instead of lowering the score; three stars add 99.
    for (int level = 0; level <= last; ++level)
        score += static_cast<long long>(kStarScore) * std::max(0, MatchPlayer::GetLevelStars(level));
    return score;
}

void Fill(ScoreManager& manager, long long playerScore, Random& rng) {
    const std::vector<std::string>& names = OpponentNames();
    // Added first because the ranking keeps the order of equal scores: the player then stands
    // above opponents with the same score.
    manager.AddScore({kPlayerName, static_cast<float>(playerScore)});
    for (long long bound : ScoreBounds(playerScore)) {
        const std::string& name =
            names[static_cast<std::size_t>(rng.Range(0, static_cast<int>(names.size())))];
        manager.AddScore({name, static_cast<float>(RandomScore(bound, rng))});
    }
}

}  // namespace qv::Leaderboard
