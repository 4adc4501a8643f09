#pragma once
// The persistent player profile: coins, lives, the end of an infinite-life period, the highest
// passed level, best stars and scores per level, hard mode, name and the one-time social-login
// gift; and the score and stars of the level in play. Every change is written to the preference
// store at once, so the store is always the truth. One profile per scene; the others reach it
// through Instance and follow its change events.

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "progression/profile/hard_mode.h"
#include "progression/profile/profile_keys.h"
#include "progression/timers/time_span.h"

namespace qv {

class GameConstructSet;
class GameObjectsSet;
class LevelConstructSet;

class MatchPlayer final : public Component {
public:
    ~MatchPlayer() override;

    // --- configuration (set by the scene) ---
    std::shared_ptr<GameConstructSet> gcSet;  // required
    int defCoinsCount = 500;
    int defLifesCount = 5;
    int maxStarsCount = 3;
    bool starsToCoins = true;
    int defFBCoinsGift = 0;
    int maxLifesCount = 5;
    std::string defFullName = "Good Player";
    bool saveData = false;
    HardMode defHardMode = HardMode::Easy;

    static inline const std::string& savePrefix = ProfileKeys::savePrefix;
    // The level to be played or in play (0-based): the current runtime's LevelChoice, kept across
    // scenes for the whole run, never stored.
    static int& CurrentLevel();
    // Stored level indices beyond this are treated as damage rather than progress.
    static constexpr int kMaxLevelIndex = 100000;

    static MatchPlayer* Instance();

    // --- state ---
    bool Loaded() const { return loaded_; }
    int TopPassedLevel() const { return topPassedLevel_; }
    int Coins() const { return coins_; }
    int Life() const { return life_; }
    HardMode Hardmode() const { return hardmode_; }
    const std::string& FullName() const { return fullName_; }
    int StarCount() const { return starCount_; }
    int LevelScore() const { return levelScore_; }
    int AverageScore() const { return averageScore_; }
    const std::vector<int>& LevelsScoresStore() const { return levelScores; }
    const std::vector<int>& LevelsStarsStore() const { return levelsStars; }
    bool SaveData() const { return saveData; }
    GameObjectsSet* GoSet() const;
    // The level data of CurrentLevel, or nullptr.
    LevelConstructSet* LcSet() const;

    // --- score and stars of the level in play ---
    void SetScore(int scores);
    void AddScore(int scores);
    void SetAverageScore(int averageScore);
    void SetStarsCount(int count);
    void AddStars(int count);
    static int GetLevelStars(int level);
    static int GetLevelScore(int level);

    // --- lives ---
    void SetLifesCount(int count);
    void AddLifes(int count);
    void SetDefaultLife();
    void StartInfiniteLife(int hours);
    void CleanInfiniteLife();
    void EndInfiniteLife();
    bool HasInfiniteLife() const;
    // Stored end minus now (negative once over); zero when no period was ever stored.
    TimeSpan GetInfLifeTimeRest() const;

    // --- coins ---
    void SetCoinsCount(int count);
    void AddCoins(int count);
    void AddFbCoins();
    void SetDefaultCoins();

    // --- progress, name, mode ---
    void PassLevel();
    void SetFullName(const std::string& fName);
    void SetDefaultFullName();
    void SetHardMode(HardMode hMode);
    void LoadHardMode();
    void SetDefaultHardMode();
    void SetDefaultData();

    Event<int> LoadCoinsEvent;
    Event<int> ChangeCoinsEvent;
    Event<int> ChangeLifeEvent;
    Event<int> ChangeStarsEvent;
    Event<int, int> ChangeScoreEvent;  // score, averageScore
    Event<> PassLevelEvent;
    Event<> StartInfiniteLifeEvent;
    Event<> EndInfiniteLifeEvent;
    Event<HardMode> ChangeHardMode;
    Event<std::string> ChangeFullNameEvent;

protected:
    void Awake() override;
    void Start() override;

private:
    bool CheckCatalog() const;
    void LoadCoins();
    void LoadLifes();
    void LoadTopPassedLevel();
    void LoadFullName();
    void LoadLevelLists();
    void RecomputeStars();
    void StoreLevelBest(int level);

    int topPassedLevel_ = -1;
    int coins_ = 0;
    int life_ = 0;
    HardMode hardmode_ = HardMode::Easy;
    std::string fullName_;
    int starCount_ = 0;
    int levelScore_ = 0;
    int averageScore_ = 1;
    std::vector<int> levelScores;
    std::vector<int> levelsStars;
    bool loaded_ = false;
    bool duplicate_ = false;
};

}  // namespace qv
