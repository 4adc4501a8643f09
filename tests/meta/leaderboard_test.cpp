/*
 * Checks how the leaderboard is made up: the player's score from stored stars, the bounds for the
 * opponents and the random scores drawn below them. Fill puts the player first and then 98
 * opponents, one for each bound, and ranking sorts them afterwards. The seeds are fixed, so a
 * failure can be repeated.
 */
#include <algorithm>
#include <set>

#include "meta_fixture.h"
#include "platform/random.h"
#include "progression/leaderboard/leaderboard.h"
#include "progression/profile/profile_keys.h"

namespace qv {
namespace {

using meta_testing::MetaTest;

class LeaderboardTest : public MetaTest {};

TEST_F(LeaderboardTest, NameListHoldsDistinctInventedNames) {
    const auto& names = Leaderboard::OpponentNames();
    ASSERT_EQ(names.size(), 793u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& n : names) EXPECT_TRUE(!n.empty() && n != "YOU") << n;
}

TEST_F(LeaderboardTest, PlayerScoreIs33PerStoredStarUpToTheLastLevel) {
    EXPECT_EQ(Leaderboard::PlayerScore(5), 0);
    for (int level = 0; level < 10; ++level) Prefs().SetInt(ProfileKeys::LevelStars(level), 3);
    // Ten levels with 3 stars each give 30 * 33 = 990.
    EXPECT_EQ(Leaderboard::PlayerScore(9), 990);
    // The last level is included, so levels 0 to 4 count 15 stars, and the second argument is
    // added on top: 7 + 495 = 502.
    EXPECT_EQ(Leaderboard::PlayerScore(4, 7), 7 + 33 * 15);
}

TEST_F(LeaderboardTest, BoundsAndEmptyRanges) {
    const std::vector<long long> bounds = Leaderboard::ScoreBounds(990);
    ASSERT_EQ(bounds.size(), 98u);
    EXPECT_EQ(bounds.front(), 2980);
    EXPECT_EQ(bounds[1], 991);
    EXPECT_EQ(bounds.back(), 4);
    Random rng(5);
    // Scores start at 2 and stay below the bound, so bounds up to 3 leave 2 as the only result.
    for (long long bound : {-4LL, 0LL, 1LL, 2LL, 3LL})
        EXPECT_EQ(Leaderboard::RandomScore(bound, rng), 2) << bound;
    for (int i = 0; i < 200; ++i) {
        const int s = Leaderboard::RandomScore(8, rng);
        EXPECT_TRUE(s >= 2 && s < 8) << s;
    }
}

TEST_F(LeaderboardTest, EveryOpponentStaysBelowItsBoundAndTiesRankThePlayerFirst) {
    for (long long p : {0LL, 990LL}) {
        SCOPED_TRACE(p);
        const std::vector<long long> bounds = Leaderboard::ScoreBounds(p);
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Random rng(seed);
            ScoreManager m;
            Leaderboard::Fill(m, p, rng);
            ASSERT_EQ(m.sd.scores.size(), 99u);
            EXPECT_EQ(m.sd.scores.front().name, "YOU");
            for (std::size_t i = 1; i < m.sd.scores.size(); ++i) {
                const float s = m.sd.scores[i].score;
                EXPECT_GE(s, 2.0f);
                // Entry 0 is the player, hence i - 1. The floor of 3 is needed because small
                // bounds still give a score of 2.
                EXPECT_LT(s, static_cast<float>(std::max(3LL, bounds[i - 1])));
            }
            const std::vector<Score> ranked = m.GetHighScores();
            const int rank = m.RankOf("YOU");
            // Counts only strictly higher scores, so an opponent level with the player does not
            // push the player down.
            const int above = static_cast<int>(std::count_if(m.sd.scores.begin() + 1, m.sd.scores.end(),
                                                             [p](const Score& s) { return s.score > p; }));
            EXPECT_EQ(rank, above + 1);
            EXPECT_TRUE(std::is_sorted(ranked.begin(), ranked.end(),
                                       [](const Score& a, const Score& b) { return a.score > b.score; }));
            // Opponents have at least 2 points, so a player with none is last of 99.
            if (p == 0) {
                EXPECT_EQ(rank, 99);
            }
        }
    }
}

}  // namespace
}  // namespace qv
