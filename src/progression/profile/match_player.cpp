/*
 * Keeps coins, lives, name, difficulty and level results in members, copies them to the preference
 * store, and turns the score of the level in play into stars. Start checks the catalog, loads the
 * stored values except the difficulty, which LoadHardMode reads, and only then marks the profile
 * ready. The setters for coins and lives bound the value, return if nothing changes, then assign,
 * store when saveData is on and raise their event. PassLevel folds the current score and stars
 * into the best results. While a stored infinite-life stamp lies ahead, SetLifesCount holds the
 * lives at the maximum.
 */
#include "progression/profile/match_player.h"

#include <algorithm>

#include "levelplay/board/level_context.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_construct_set.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/saturating.h"
#include "progression/timers/global_timer.h"
#include "progression/timers/local_now.h"
#include "progression/timers/stamp_text.h"

namespace qv {

MatchPlayer::~MatchPlayer() = default;

// Returned by reference, so assigning to the result changes the shared choice itself.
int& MatchPlayer::CurrentLevel() {
    return LevelChoice::Current().currentLevel;
}

MatchPlayer* MatchPlayer::Instance() {
    return CurrentService<MatchPlayer>();
}

// ---------------------------------------------------------------- lifecycle

void MatchPlayer::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        // Start tests this flag, so a second profile loads nothing and never marks itself ready.
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void MatchPlayer::Start() {
    // A failed check leaves loaded_ false and skips MarkReady, so whatever waits for the profile
    // goes on waiting.
    if (duplicate_ || !CheckCatalog()) return;
    levelsStars.clear();
    levelScores.clear();
    LoadCoins();
    LoadLifes();
    // Has to come before LoadLevelLists, which reads one entry for each level up to
    // topPassedLevel_.
    LoadTopPassedLevel();
    LoadFullName();
    LoadLevelLists();
    loaded_ = true;
    Log::Debug("CurrentLevel: ", CurrentLevel());
    SetScore(0);
    // What shows or counts the profile waits for this (WhenReady), made before or after it.
    GetRuntime().Services().MarkReady(this);
}

bool MatchPlayer::CheckCatalog() const {
    // Tested first because both later checks go through gcSet.
    if (!gcSet) {
        Log::Error("Game construct set not found!!!");
        return false;
    }
    if (!gcSet->GetLevelConstructSet(CurrentLevel())) {
        Log::Error("Level construct set not found!!! - ", CurrentLevel());
        return false;
    }
    if (!gcSet->GOSet()) {
        Log::Error("GoSet not found!!!");
        return false;
    }
    return true;
}

// A negative stored count reads as 0. The result is written back, so a first run leaves the
// default in the store. LoadCoinsEvent is raised even if the count did not change, unlike
// ChangeCoinsEvent.
void MatchPlayer::LoadCoins() {
    int coins = defCoinsCount;
    if (saveData && PlayerPrefs::HasKey(ProfileKeys::kCoins))
        coins = std::max(0, PlayerPrefs::GetInt(ProfileKeys::kCoins));
    if (saveData) PlayerPrefs::SetInt(ProfileKeys::kCoins, coins);
    coins_ = coins;
    LoadCoinsEvent(coins_);
}

void MatchPlayer::LoadLifes() {
    if (saveData && PlayerPrefs::HasKey(ProfileKeys::kLife))
        SetLifesCount(PlayerPrefs::GetInt(ProfileKeys::kLife));
    else
        SetLifesCount(defLifesCount);
}

void MatchPlayer::LoadTopPassedLevel() {
    // -1 stands for no level passed. A stored -7 reads as -1 and a stored 250000 as 100000, which
    // also bounds the loop in LoadLevelLists.
    topPassedLevel_ = -1;
    if (!saveData || !PlayerPrefs::HasKey(ProfileKeys::kTopPassedLevel)) return;
    const int stored = PlayerPrefs::GetInt(ProfileKeys::kTopPassedLevel, -1);
    topPassedLevel_ = std::clamp(stored, -1, kMaxLevelIndex);
    if (topPassedLevel_ != stored)
        Log::Warn("stored ", ProfileKeys::kTopPassedLevel, " ", stored, " is out of range, read as ",
                  topPassedLevel_);
}

void MatchPlayer::LoadFullName() {
    if (saveData)
        SetFullName(PlayerPrefs::GetString(ProfileKeys::kFullName, defFullName));
    else
        SetFullName(defFullName);
}

void MatchPlayer::LoadLevelLists() {
    if (!saveData) return;
    // Entry i belongs to level i: a top passed level of 4 gives five entries, and -1 gives none.
    for (int i = 0; i <= topPassedLevel_; ++i) {
        levelsStars.push_back(GetLevelStars(i));
        levelScores.push_back(GetLevelScore(i));
    }
}

// ---------------------------------------------------------------- catalog

GameObjectsSet* MatchPlayer::GoSet() const {
    return gcSet ? gcSet->GOSet() : nullptr;
}

LevelConstructSet* MatchPlayer::LcSet() const {
    return gcSet ? gcSet->GetLevelConstructSet(CurrentLevel()).get() : nullptr;
}

// ---------------------------------------------------------------- score and stars

void MatchPlayer::SetScore(int scores) {
    const int score = std::max(0, scores);
    // An unchanged score raises nothing and leaves the stars alone, so SetStarsCount can hold a
    // value of its own until the score next moves.
    if (score == levelScore_) return;
    levelScore_ = score;
    ChangeScoreEvent(levelScore_, averageScore_);
    RecomputeStars();
}

void MatchPlayer::AddScore(int scores) {
    SetScore(SaturatingAdd(levelScore_, scores));
}

void MatchPlayer::SetAverageScore(int averageScore) {
    // At least 1, so that a score of 0 earns no stars: a negative average would put every
    // threshold below it. The stars follow a new average at the next score change.
    averageScore_ = std::max(1, averageScore);
}

// The thresholds are compared in single precision, as the stars have always been given.
void MatchPlayer::RecomputeStars() {
    const float a = static_cast<float>(averageScore_);
    const float s = static_cast<float>(levelScore_);
    int stars = 0;
    // The comparisons are strict. With an average of 1000, a score of 500 gives one star, 800
    // gives two, exactly 1000 still gives two and 1001 gives three.
    if (a < s)
        stars = 3;
    else if (0.75f * a < s)
        stars = 2;
    else if (0.45f * a < s)
        stars = 1;
    SetStarsCount(stars);
}

void MatchPlayer::SetStarsCount(int count) {
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds cross.
    const int stars = std::clamp(count, 0, std::max(0, maxStarsCount));
    if (stars == starCount_) return;
    starCount_ = stars;
    ChangeStarsEvent(starCount_);
}

void MatchPlayer::AddStars(int count) {
    SetStarsCount(SaturatingAdd(starCount_, count));
}

int MatchPlayer::GetLevelStars(int level) {
    return PlayerPrefs::GetInt(ProfileKeys::LevelStars(level), 0);
}

int MatchPlayer::GetLevelScore(int level) {
    return PlayerPrefs::GetInt(ProfileKeys::LevelScores(level), 0);
}

// ---------------------------------------------------------------- lives

void MatchPlayer::SetLifesCount(int count) {
    // During infinite life the stored count waits untouched for the end of the period.
    if (HasInfiniteLife()) {
        // Neither stored nor announced here, so AddLifes during the period leaves the stored count
        // as it was.
        life_ = maxLifesCount;
        return;
    }
    const int lives = std::clamp(count, 0, std::max(0, maxLifesCount));
    if (lives == life_) return;
    life_ = lives;
    // Stored before the event, so a listener that reads the store finds the new count.
    if (saveData) PlayerPrefs::SetInt(ProfileKeys::kLife, life_);
    ChangeLifeEvent(life_);
}

void MatchPlayer::AddLifes(int count) {
    // The sum stops at the int limits instead of overflowing, then SetLifesCount bounds it: 3
    // lives plus -10 gives -7, which becomes 0.
    SetLifesCount(SaturatingAdd(life_, count));
}

void MatchPlayer::SetDefaultLife() {
    SetLifesCount(defLifesCount);
}

// The stamp is read and parsed on every call, so a newly written end counts at once. The end
// itself no longer belongs to the period.
bool MatchPlayer::HasInfiniteLife() const {
    if (!PlayerPrefs::HasKey(ProfileKeys::kInfLifeEnd)) return false;
    const LocalDateTime end = GlobalTimer::DTFromSring(PlayerPrefs::GetString(ProfileKeys::kInfLifeEnd));
    return LocalNow() < end;
}

void MatchPlayer::StartInfiniteLife(int hours) {
    PrefsBatch batch;
    // Full lives are stored and announced while the old end stamp still decides.
    SetLifesCount(maxLifesCount);
    // Counted from now, so a second call replaces the running period instead of adding to it.
    // Multiplying as double avoids int overflow for large hours; 2 hours give 7200 seconds.
    const LocalDateTime end = LocalNow().AddSeconds(static_cast<double>(hours) * 3600.0);
    const std::string stamp = FormatStamp(end);
    PlayerPrefs::SetString(ProfileKeys::kInfLifeEnd, stamp);
    Log::Debug("End inf life: ", stamp);
    StartInfiniteLifeEvent();
}

void MatchPlayer::CleanInfiniteLife() {
    PrefsBatch batch;
    // Ending the period must precede LoadLifes. With the old stamp still ahead, SetLifesCount
    // would ignore the stored count and keep the maximum.
    PlayerPrefs::SetString(ProfileKeys::kInfLifeEnd, FormatStamp(LocalNow()));
    LoadLifes();
    EndInfiniteLifeEvent();
}

// Leaves the stamp as it is, so the stored lives return only if the period has already run out;
// CleanInfiniteLife cuts short one that is still running.
void MatchPlayer::EndInfiniteLife() {
    LoadLifes();
    EndInfiniteLifeEvent();
}

TimeSpan MatchPlayer::GetInfLifeTimeRest() const {
    if (!PlayerPrefs::HasKey(ProfileKeys::kInfLifeEnd)) return {};
    const LocalDateTime end = GlobalTimer::DTFromSring(PlayerPrefs::GetString(ProfileKeys::kInfLifeEnd));
    return TimeSpan::Between(LocalNow(), end);
}

// ---------------------------------------------------------------- coins

void MatchPlayer::SetCoinsCount(int count) {
    const int coins = std::max(0, count);
    if (coins == coins_) return;
    coins_ = coins;
    if (saveData) PlayerPrefs::SetInt(ProfileKeys::kCoins, coins_);
    ChangeCoinsEvent(coins_);
}

void MatchPlayer::AddCoins(int count) {
    SetCoinsCount(SaturatingAdd(coins_, count));
}

void MatchPlayer::AddFbCoins() {
    // Any nonzero flag means the gift was given. Flag and coins share one batch, so the store does
    // not get one without the other.
    if (PlayerPrefs::HasKey(ProfileKeys::kCoinsFb) && PlayerPrefs::GetInt(ProfileKeys::kCoinsFb) != 0) return;
    PrefsBatch batch;
    PlayerPrefs::SetInt(ProfileKeys::kCoinsFb, 1);
    SetCoinsCount(SaturatingAdd(coins_, defFBCoinsGift));
}

void MatchPlayer::SetDefaultCoins() {
    SetCoinsCount(defCoinsCount);
}

// ---------------------------------------------------------------- progress

void MatchPlayer::PassLevel() {
    const int level = CurrentLevel();
    // The upper limit also bounds the memory taken below, where both lists grow to reach this
    // index.
    if (level < 0 || level > kMaxLevelIndex) {
        Log::Error("PassLevel: current level ", level, " is not a level index (0..", kMaxLevelIndex, ")");
        return;
    }
    // Coins, best stars and score, the top passed level and what the listeners count from the pass
    // (the star chest) are saved as one: a replay must not pay for a level the map still locks.
    PrefsBatch batch;
    // Replaying a lower level never moves the top back.
    if (topPassedLevel_ < level) topPassedLevel_ = level;
    // Paid on each pass, replays included, from the stars of this attempt rather than the best
    // ones.
    if (starsToCoins) SetCoinsCount(SaturatingAdd(coins_, starCount_));

    const auto index = static_cast<std::size_t>(level);
    // Grows with some room to spare: passing level 12 with an empty list makes 22 entries, the
    // unplayed ones 0.
    if (levelScores.size() < index + 1) levelScores.resize(index + 10, 0);
    if (levelsStars.size() < index + 1) levelsStars.resize(index + 10, 0);
    levelScores[index] = std::max(levelScores[index], levelScore_);
    levelsStars[index] = std::max(levelsStars[index], starCount_);

    if (saveData) StoreLevelBest(level);
    PassLevelEvent();
}

void MatchPlayer::StoreLevelBest(int level) {
    // Compared with the store, so a weaker replay does not overwrite a better result. Stars and
    // score are judged apart and may come from different attempts.
    if (GetLevelStars(level) < starCount_) PlayerPrefs::SetInt(ProfileKeys::LevelStars(level), starCount_);
    if (GetLevelScore(level) < levelScore_) PlayerPrefs::SetInt(ProfileKeys::LevelScores(level), levelScore_);
    PlayerPrefs::SetInt(ProfileKeys::kTopPassedLevel, topPassedLevel_);
}

// ---------------------------------------------------------------- name and mode

void MatchPlayer::SetFullName(const std::string& fName) {
    // An empty name is ignored and the current one stays.
    if (!fName.empty() && fName != fullName_) {
        fullName_ = fName;
        if (saveData) PlayerPrefs::SetString(ProfileKeys::kFullName, fullName_);
        ChangeFullNameEvent(fullName_);
    }
    Log::Debug("Full Name :", fName);
}

void MatchPlayer::SetDefaultFullName() {
    SetFullName(defFullName);
}

void MatchPlayer::SetHardMode(HardMode hMode) {
    if (hMode != hardmode_) {
        hardmode_ = hMode;
        if (saveData) PlayerPrefs::SetInt(ProfileKeys::kHardMode, static_cast<int>(hardmode_));
        ChangeHardMode(hardmode_);
    }
    Log::Debug("mode :", HardModeName(hMode));
}

void MatchPlayer::LoadHardMode() {
    HardMode mode = defHardMode;
    if (saveData && PlayerPrefs::HasKey(ProfileKeys::kHardMode)) {
        const int stored = PlayerPrefs::GetInt(ProfileKeys::kHardMode);
        if (auto m = HardModeFromInt(stored))
            mode = *m;
        else
            Log::Warn("stored ", ProfileKeys::kHardMode, " ", stored, " names no mode, read as ",
                      HardModeName(mode));
    }
    // Goes through SetHardMode, so a mode equal to the current one is neither written nor
    // announced.
    SetHardMode(mode);
}

void MatchPlayer::SetDefaultHardMode() {
    SetHardMode(defHardMode);
}

void MatchPlayer::SetDefaultData() {
    PrefsBatch batch;
    SetCoinsCount(defCoinsCount);
    // Clearing the flag lets AddFbCoins give its gift again.
    PlayerPrefs::SetInt(ProfileKeys::kCoinsFb, 0);
    SetLifesCount(defLifesCount);
    SetFullName(defFullName);
    EndInfiniteLife();
    topPassedLevel_ = -1;
}

}  // namespace qv
