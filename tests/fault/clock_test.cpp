// The wall clock moved back and forth between runs (a player changing the date, a wrong clock
// mended): lives never appear from moving the clock, never go past the maximum or below zero,
// and the refill goes on once the clock is past its time again.
#include <gtest/gtest.h>

#include <string>

#include "fault_support.h"

namespace qv::fault {
namespace {

TEST(ClockMoved, LivesRefillOnlyByTimeThatReallyPassed) {
    TempFolder files;
    std::string data = files.File("data"), loss = LosingLevel(files), shot = StraightShotScript(files);
    auto lives = [&](const std::string& clock, bool play) {
        std::vector<std::string> args{"sim",    "--level", loss,      "--data-dir", data,
                                      "--seed", "2",       "--clock", clock};
        if (play) args.insert(args.end(), {"--script", shot});
        GameRun r = RunGame(args);
        EXPECT_EQ(r.status, 0) << clock << ": " << r.err;
        return r.report.is_object() ? r.report["profile"]["lives"].get<int>() : -1;
    };
    ASSERT_EQ(lives("01/01/2026 12:00:00", true), 4);
    ASSERT_EQ(lives("01/01/2026 12:00:00", true), 3);

    struct Step {
        const char* clock;
        int lives;
    };
    // The first refill is due twenty minutes after the first loss.
    const Step steps[] = {
        {"12/30/2025 12:00:00", 3}, {"01/01/2026 12:01:00", 3}, {"01/01/2025 12:00:00", 3},
        {"01/01/2026 11:00:00", 3}, {"01/01/2026 12:19:00", 3}, {"01/01/2026 12:21:00", 4},
        {"01/01/0001 00:00:00", 4}, {"01/01/2026 12:22:00", 4}, {"12/31/9999 23:59:59", 5},
        {"01/01/2026 12:00:00", 5},
    };
    for (const Step& s : steps) EXPECT_EQ(lives(s.clock, false), s.lives) << s.clock;
}

}  // namespace
}  // namespace qv::fault
