// The game killed at any instant of a level: the next start finds a sound store, and nothing a
// finished run reported is lost or turned back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "fault_support.h"
#include "progression/profile/profile_keys.h"

namespace qv::fault {
namespace {

constexpr int kRounds = 48;
constexpr int kLosingIndex = 20;
constexpr int kMaxLives = 5;

// What finished runs reported: a later start must find at least this.
struct Acknowledged {
    int coins = 0;
    int lives = kMaxLives;
    int topPassed = -1;
    std::map<int, std::pair<int, int>> levels;  // index -> stars, best score
};

TEST(GameKilled, EveryStartFindsASoundStoreWithNothingAcknowledgedLost) {
    TempFolder files;
    std::string data = files.File("data");
    std::string win = WinningLevel(files), loss = LosingLevel(files), shot = StraightShotScript(files);
    std::mt19937 rng(20261223);
    Acknowledged ack;
    double runSeconds = 0;
    int killedWhileRunning = 0;

    for (int round = 0; round < kRounds; ++round) {
        bool losing = round % 4 == 3;
        int index = losing ? kLosingIndex : round % 3;
        std::vector<std::string> args{
            "sim",      "--level", losing ? loss : win,  "--index", std::to_string(index),
            "--script", shot,      "--data-dir",         data,      "--seed",
            "4",        "--clock", "01/01/2026 12:00:00"};
        RunOptions o;
        bool finish = round % 6 == 0;
        if (!finish) {
            std::uniform_int_distribution<int> at(0, static_cast<int>(runSeconds * 1e6));
            o.killAfterMicros = at(rng);
        }
        GameRun run = RunGame(args, o);
        SCOPED_TRACE("round " + std::to_string(round) + (losing ? " (losing level)" : " (winning level)"));
        if (finish) {
            ASSERT_EQ(run.status, 0) << run.err;
            ASSERT_TRUE(run.report.is_object()) << run.out;
            runSeconds = run.seconds;  // the latest: the first start reads cold files
            const auto& p = run.report["profile"];
            ack.coins = p["coins"];
            ack.lives = p["lives"];
            ack.topPassed = p["topPassedLevel"];
            if (run.report["result"] == "Win") ack.levels[index] = {p["levelStars"], p["levelScore"]};
        } else if (run.killed) {
            ++killedWhileRunning;
        }

        ASSERT_TRUE(FilesStartingWith(data, "prefs.sqlite3.damaged").empty()) << "the store was moved aside";
        StoredProfile s = ReadStore(data);
        ASSERT_TRUE(s.opened) << s.problem;
        int coins = s.Int(ProfileKeys::kCoins, 500), lives = s.Int(ProfileKeys::kLife, kMaxLives);
        if (finish) {
            EXPECT_EQ(coins, ack.coins);
            EXPECT_EQ(lives, ack.lives);
        }
        // Wins only add coins and losses only take lives here: neither may go the other way.
        EXPECT_GE(coins, ack.coins);
        EXPECT_LE(lives, ack.lives);
        EXPECT_GE(lives, 0);
        EXPECT_GE(s.Int(ProfileKeys::kTopPassedLevel, -1), ack.topPassed);
        for (auto [level, best] : ack.levels) {
            EXPECT_GE(s.Int(ProfileKeys::LevelStars(level)), best.first) << "level " << level;
            EXPECT_GE(s.Int(ProfileKeys::LevelScores(level)), best.second) << "level " << level;
        }
        ack.coins = coins;
        ack.lives = lives;
    }
    // The kills must really land inside runs, or the test proves nothing.
    EXPECT_GE(killedWhileRunning, kRounds / 4);
}

}  // namespace
}  // namespace qv::fault
