#pragma once
// The leaderboard's entries: a name and a score each, kept in the order they were added; the
// ranking sorts by score, highest first, and keeps the order of equal scores.

#include <string>
#include <vector>

namespace qv {

struct Score {
    std::string name;
    float score = 0.0f;
};

struct ScoreData {
    std::vector<Score> scores;
};

class ScoreManager final {
public:
    ScoreData sd;

    void AddScore(Score score) { sd.scores.push_back(std::move(score)); }
    std::vector<Score> GetHighScores() const;
    // 1-based rank of the first entry of this name in the ranking; 0 when absent.
    int RankOf(const std::string& name) const;
};

}  // namespace qv
