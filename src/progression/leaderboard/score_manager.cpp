/*
 * Ranks the entries on a sorted copy, so the stored order stays as added and each query pays for a
 * fresh sort.
 */
#include "progression/leaderboard/score_manager.h"

#include <algorithm>

namespace qv {

std::vector<Score> ScoreManager::GetHighScores() const {
    std::vector<Score> out = sd.scores;
    std::stable_sort(out.begin(), out.end(),
                     [](const Score& a, const Score& b) { return a.score > b.score; });
    return out;
}

int ScoreManager::RankOf(const std::string& name) const {
    const std::vector<Score> ranked = GetHighScores();
    // With A at 10 and B at 30, B ranks 1 and A ranks 2.
    for (std::size_t i = 0; i < ranked.size(); ++i)
        if (ranked[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace qv
