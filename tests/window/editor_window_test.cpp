// The level editor in a real window under Xvfb: the board of the edited level and the editor's
// panel are drawn, and opening and closing the editor writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/sdl_backend.h"

namespace qv {
namespace {

std::string EditorTemp(const std::string& name) {
    return ::testing::TempDir() + "qv_editor_window_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Counts {
    int vivid = 0;  // glossy bubbles and the palette's pictures
    int dark = 0;   // the editor's panel
};

Counts Count(const FrameImage& img, double fromY, double toY) {
    Counts n;
    for (int y = static_cast<int>(fromY * img.height); y < static_cast<int>(toY * img.height); ++y) {
        for (int x = 0; x < img.width; ++x) {
            std::uint32_t p = img.At(x, y);
            int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
            int hi = std::max({r, g, b}), lo = std::min({r, g, b});
            if (hi - lo > 110 && hi > 140) ++n.vivid;
            if (hi < 60) ++n.dark;
        }
    }
    return n;
}

TEST(EditorWindow, ShowsTheLevelAndThePanelAndWritesNothing) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    namespace fs = std::filesystem;
    const std::string content = EditorTemp("content");
    fs::remove_all(content);
    // The shipped catalog and first level, in a list of their own.
    fs::create_directories(content + "/levels");
    fs::copy_file(std::string(QV_SOURCE_CONTENT) + "/catalog.json", content + "/catalog.json");
    const std::string level = content + "/levels/level_001.json";
    fs::copy_file(std::string(QV_SOURCE_CONTENT) + "/levels/level_001.json", level);
    std::ofstream(content + "/levels.json") << R"({"levels": ["levels/level_001.json"]})";
    const std::string before = Slurp(level);
    const std::string shot = EditorTemp("editor.png");
    std::string cmd = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 720x1280x24' " +
                      std::string(QV_BINARY) + " edit '" + content + "/levels.json' --screenshot '" + shot +
                      "' --screenshot-after 1 --quit-after 1.2 >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    const std::string after = Slurp(level);
    fs::remove_all(content);
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
    FrameImage img;
    std::string error;
    ASSERT_TRUE(LoadPngImage(shot, img, error)) << error;
    ASSERT_GT(img.width, 100);
    // The level's bubbles at the top, the panel with the palette at the bottom.
    EXPECT_GT(Count(img, 0.05, 0.3).vivid, 20000);
    Counts panel = Count(img, 0.67, 1.0);
    EXPECT_GT(panel.dark, img.width * img.height / 10);
    EXPECT_GT(Count(img, 0.67, 0.72).vivid, 2000);
    EXPECT_EQ(after, before);
    fs::remove(shot);
}

}  // namespace
}  // namespace qv
