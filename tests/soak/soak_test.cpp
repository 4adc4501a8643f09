// Many shots over every shipped level, one simulated level after another in one process, as a
// long session would: the memory the process holds settles after the first round of levels and
// stays there. Under make sanitize the same run is checked for leaks.
//
// By default a round plays a dozen levels spread over the list, a few rounds long, so the suite
// stays fast; QV_SOAK_ROUNDS=N plays N rounds of every level instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/sim/sim_command.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"

namespace qv {
namespace {

constexpr int kDefaultRounds = 4;
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back in quarantine, so resident memory says nothing there.
constexpr bool kResidentMemoryMeansSomething = false;
#else
constexpr bool kResidentMemoryMeansSomething = true;
#endif
// Allocator pages may still move a little between rounds; a leak of a level's board per round
// (tens of kilobytes at least, times every level) shows well above this.
constexpr long kSteadyGrowthLimitKb = 2048;

long ResidentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

constexpr int kDefaultLevelsPerRound = 12;

// Rounds asked for on the command line; 0 when none.
int AskedRounds() {
    const char* text = std::getenv("QV_SOAK_ROUNDS");
    int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 0;
}

// Shots fanned over the whole cone, more than any level's moves.
std::string WriteScript() {
    nlohmann::json actions = nlohmann::json::array();
    const int angles[] = {90, 70, 110, 60, 120, 80, 100, 65, 115, 85, 95, 75, 105, 55, 125};
    for (int pass = 0; pass < 3; ++pass)
        for (int a : angles) actions.push_back({{"angle", a + pass}});
    actions.push_back({{"swap", true}});
    std::string path = ::testing::TempDir() + "qv_soak_script_" + std::to_string(::getpid()) + ".json";
    std::ofstream(path) << actions.dump();
    return path;
}

struct Played {
    int shots = 0;
    bool ok = true;
};

Played PlayLevel(int number, const std::string& script, int seed) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    int status = RunSimCommand({"--level", std::to_string(number), "--seed", std::to_string(seed), "--script",
                                script, "--max-frames", "12000"});
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string err = ::testing::internal::GetCapturedStderr();
    Played p;
    p.ok = status == 0;
    EXPECT_EQ(status, 0) << "level " << number << ": " << err;
    if (p.ok) p.shots = static_cast<int>(nlohmann::json::parse(out)["shots"].size());
    return p;
}

TEST(Soak, MemoryStaysFlatOverManyLevelsOfShots) {
    auto names = ReadLevelListNames(DefaultContentDir() + "/levels.json");
    ASSERT_TRUE(names) << names.error();
    const int levels = static_cast<int>(names.value().size());
    std::string script = WriteScript();
    const int rounds = AskedRounds() > 0 ? AskedRounds() : kDefaultRounds;
    const int step = AskedRounds() > 0 ? 1 : std::max(1, levels / kDefaultLevelsPerRound);

    long afterFirstRound = 0, highest = 0;
    int shots = 0, played = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int level = 1; level <= levels; level += step, ++played) {
            Played p = PlayLevel(level, script, round * 100 + level);
            ASSERT_TRUE(p.ok);
            shots += p.shots;
        }
        long now = ResidentKb();
        if (round == 0) afterFirstRound = now;
        highest = std::max(highest, now);
        std::printf("soak: round %d, %d shots so far, resident %ld KB\n", round + 1, shots, now);
    }
    std::remove(script.c_str());
    EXPECT_GT(shots, played * 5) << "the levels were hardly played";
    if (kResidentMemoryMeansSomething) {
        EXPECT_LE(highest - afterFirstRound, kSteadyGrowthLimitKb)
            << "resident memory grew from " << afterFirstRound << " KB after the first round to " << highest
            << " KB";
    }
}

}  // namespace
}  // namespace qv
