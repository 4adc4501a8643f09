#pragma once
// The leaderboard against made-up opponents: the player's score from the stored stars of the
// levels, and 98 opponents with names from the game's own list and random scores spread around
// the player's by a fixed list of bounds.

#include <string>
#include <vector>

#include "progression/leaderboard/score_manager.h"

namespace qv {

class Random;

namespace Leaderboard {

inline const std::string kPlayerName = "YOU";
inline constexpr int kOpponentCount = 98;
inline constexpr int kStarScore = 33;

// The 793 first names of the opponents.
const std::vector<std::string>& OpponentNames();
// The exclusive upper bound of each opponent's score, in the order the opponents are added.
std::vector<long long> ScoreBounds(long long playerScore);
// A score from 2 up to, but excluding, the bound; 2 when that range is empty.
int RandomScore(long long bound, Random& rng);
// The last level index the player's score counts: one past the furthest of the level in hand and
// the passed levels of the scene's profile. (The level in hand alone is 0 on the map after a
// start, which would leave out every star but the first two levels'.)
int LastLevel();
// startAmount + 33 x the stored stars of levels 0 .. lastLevel.
long long PlayerScore(int lastLevel, long long startAmount = 0);
// The player first, then the opponents.
void Fill(ScoreManager& manager, long long playerScore, Random& rng);

}  // namespace Leaderboard

}  // namespace qv
