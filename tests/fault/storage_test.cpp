// A data folder that cannot take the progress: the game plays on, says it cannot save, and what
// was saved before is neither lost nor damaged. A damaged store is moved aside, not played on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "fault_support.h"
#include "progression/profile/profile_keys.h"

namespace qv::fault {
namespace {

namespace fs = std::filesystem;

class Storage : public ::testing::Test {
protected:
    void SetUp() override {
        data = files.File("data");
        shot = StraightShotScript(files);
    }

    GameRun Win(int index, const RunOptions& o = {}, std::vector<std::string> more = {}) {
        std::vector<std::string> args{
            "sim",      "--level", WinningLevel(files),  "--index", std::to_string(index),
            "--script", shot,      "--data-dir",         data,      "--seed",
            "4",        "--clock", "01/01/2026 12:00:00"};
        args.insert(args.end(), more.begin(), more.end());
        return RunGame(args, o);
    }

    TempFolder files;
    std::string data, shot;
};

// Each limit lets the files grow to a different point: none at all (the store cannot even open),
// or through the first few writes of the run (the booster counts given at the start fill the log).
class FullDisk : public Storage, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(FullDisk, PlaysOnSaysItCannotSaveAndKeepsWhatWasSaved) {
    GameRun first = Win(0);
    ASSERT_EQ(first.status, 0) << first.err;
    int coins = first.report["profile"]["coins"], stars = first.report["profile"]["levelStars"];

    RunOptions full;
    full.fileLimit = GetParam();
    GameRun second = Win(1, full, {"--boosters", "300000:3,300001:3,300002:3,300003:3"});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.err.find("cannot save"), std::string::npos) << second.err;
    EXPECT_EQ(second.report["result"], "Win") << "the level was not played to its end";
    // The run starts from the saved progress, and the level it won counts while it runs.
    EXPECT_EQ(second.report["profile"]["coins"].get<int>(), coins + stars);

    StoredProfile s = ReadStore(data);
    ASSERT_TRUE(s.opened) << s.problem;
    EXPECT_GE(s.Int(ProfileKeys::kCoins), coins);
    EXPECT_EQ(s.Int(ProfileKeys::LevelStars(0)), stars);
    EXPECT_GE(s.Int(ProfileKeys::kTopPassedLevel, -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, FullDisk, ::testing::Values(0u, 40000u));

TEST_F(Storage, ReadOnlyFolderPlaysFromTheSavedProgressAndLeavesTheFileAlone) {
    GameRun first = Win(0);
    ASSERT_EQ(first.status, 0) << first.err;
    std::string before = ReadBytes(data + "/prefs.sqlite3");
    auto namesBefore = FilesStartingWith(data, "");
    ASSERT_EQ(::chmod(data.c_str(), 0555), 0);

    RunOptions o;
    o.unprivileged = true;  // root writes anywhere; the player does not
    GameRun second = Win(1, o);
    ::chmod(data.c_str(), 0755);
    if (second.status == kCannotRunUnprivileged)
        GTEST_SKIP() << "other users cannot run the game from this folder";
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.err.find("cannot save"), std::string::npos) << second.err;
    EXPECT_EQ(second.report["result"], "Win");
    EXPECT_EQ(second.report["profile"]["coins"].get<int>(),
              first.report["profile"]["coins"].get<int>() + second.report["stars"].get<int>());
    EXPECT_EQ(ReadBytes(data + "/prefs.sqlite3"), before);
    EXPECT_EQ(FilesStartingWith(data, ""), namesBefore);
}

struct Damage {
    const char* name;
    std::string (*make)(const std::string& sound);  // from the bytes of a sound store
};

class DamagedStore : public Storage, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsMovedAsideAsItWasAndTheGameStartsAfresh) {
    GameRun first = Win(0);
    ASSERT_EQ(first.status, 0) << first.err;
    std::string damaged = GetParam().make(ReadBytes(data + "/prefs.sqlite3"));
    files.Write("data/prefs.sqlite3", damaged);

    GameRun second = Win(1);
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.err.find("damaged"), std::string::npos) << second.err;
    EXPECT_EQ(second.report["profile"]["coins"], 500 + second.report["stars"].get<int>());

    // SQLite's log files of the damaged store go with it; the store itself is the one without.
    std::vector<std::string> aside;
    for (const auto& name : FilesStartingWith(data, "prefs.sqlite3.damaged-"))
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) aside.push_back(name);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(data + "/" + aside.front()), damaged);
    StoredProfile s = ReadStore(data);
    ASSERT_TRUE(s.opened) << s.problem;
    EXPECT_EQ(s.Int(ProfileKeys::kTopPassedLevel, -1), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore,
                         ::testing::Values(Damage{"NotADatabase",
                                                  [](const std::string&) { return std::string(5000, 'x'); }},
                                           Damage{"ScrambledPages",
                                                  [](const std::string& sound) {
                                                      std::string s = sound;
                                                      for (std::size_t i = 4096; i < s.size(); i += 7)
                                                          s[i] = static_cast<char>(s[i] ^ 0x5a);
                                                      return s;
                                                  }},
                                           Damage{"ForeignDatabaseHeader",
                                                  [](const std::string& sound) {
                                                      return sound.substr(0, 100) + std::string(4000, '\0');
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::fault
