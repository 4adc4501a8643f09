#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace qv {
namespace {

// Without any display the game must say so and stop, never run unseen or hang.
TEST(NoDisplay, GameSaysSoAndExits) {
    std::string dir = ::testing::TempDir() + "qv_no_display";
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 " +
                      std::string(QV_BINARY) + " --no-sound --data-dir '" + dir + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    int rc = pclose(p);
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 1) << out;
    EXPECT_NE(out.find("no display"), std::string::npos) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

}  // namespace
}  // namespace qv
