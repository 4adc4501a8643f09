// F11 in the real window: full screen and back, several times; the game area follows the window
// each time (the picture is the title's, not what lay in the larger buffer), and the pointer still
// presses what it points at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "window_run.h"

namespace qv {
namespace {

using namespace window_test;

std::string Temp(const std::string& name) {
    return window_test::Temp("qv_fullscreen_", name);
}

// Share of pixels that clearly differ between two frames of one size.
double Changed(const FrameImage& a, const FrameImage& b) {
    if (a.width != b.width || a.height != b.height) return 1.0;
    int changed = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        int d = 0;
        for (int shift = 0; shift < 24; shift += 8)
            d += std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                          static_cast<int>((b.pixels[i] >> shift) & 0xFF));
        changed += d > 90;
    }
    return static_cast<double>(changed) / static_cast<double>(a.pixels.size());
}

// Share of pixels where green clearly leads: the map's meadow.
double Green(const FrameImage& img) {
    int green = 0;
    for (std::uint32_t p : img.pixels) {
        const int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                  b = static_cast<int>((p >> 16) & 0xFF);
        green += g > r + 30 && g > b + 30;
    }
    return static_cast<double>(green) / static_cast<double>(img.pixels.size());
}

TEST(FullScreen, F11GoesFullScreenAndBackWithTheGameAreaFollowingEachTime) {
    if (!HaveXvfb()) GTEST_SKIP() << "no xvfb-run";
    const std::vector<std::string> shots = {Temp("window0.png"), Temp("full1.png"),   Temp("window1.png"),
                                            Temp("full2.png"),   Temp("window2.png"), Temp("map.png")};
    // Each picture waits for what it shows: the title ready for a key, the window's new size.
    std::string script =
        R"([{"waitScene": "start"}, {"waitKey": "Enter"}, {"screenshot": ")" + shots[0] + R"("})";
    for (std::size_t i = 1; i < 5; ++i)
        script += R"(, {"key": "F11"}, {"waitResize": true}, {"waitKey": "Enter"}, {"screenshot": ")" +
                  shots[i] + R"("})";
    // Play sits at the middle of the title, a little below half way down.
    script += R"(, {"click": [0.5, 0.59]}, {"waitScene": "map"}, {"screenshot": ")" + shots[5] +
              R"("}, {"quit": true}])";
    Write(Temp("ui.json"), script);
    std::system(("rm -rf '" + Temp("data") + "'").c_str());
    // The time limit only stops a run that went wrong.
    const WindowRun run = RunInWindow(
        "",
        "--no-sound --data-dir '" + Temp("data") + "' --ui-script '" + Temp("ui.json") + "' --quit-after 120",
        "1280x1024x24");
    ASSERT_EQ(run.status, 0) << run;

    std::vector<FrameImage> img;
    for (const std::string& s : shots) img.push_back(LoadPng(s));
    ASSERT_GT(img[0].width, 100);
    // Full screen: the 9:16 game area as tall as the 1280 x 1024 screen.
    for (int i : {1, 3}) {
        EXPECT_EQ(img[static_cast<std::size_t>(i)].height, 1024) << shots[static_cast<std::size_t>(i)];
        EXPECT_EQ(img[static_cast<std::size_t>(i)].width, 576) << shots[static_cast<std::size_t>(i)];
    }
    // Back in the window: the window's own size again, showing the title as before.
    for (int i : {2, 4}) {
        EXPECT_EQ(img[static_cast<std::size_t>(i)].width, img[0].width) << shots[static_cast<std::size_t>(i)];
        EXPECT_EQ(img[static_cast<std::size_t>(i)].height, img[0].height)
            << shots[static_cast<std::size_t>(i)];
        EXPECT_LT(Changed(img[0], img[static_cast<std::size_t>(i)]), 0.1)
            << shots[static_cast<std::size_t>(i)];
    }
    EXPECT_LT(Changed(img[1], img[3]), 0.1) << "full screen looks the same each time";
    EXPECT_GT(Green(img[5]), 0.3) << "the click reached Play: the map";
    if (!HasFailure())
        for (const std::string& s : shots) std::remove(s.c_str());
}

}  // namespace
}  // namespace qv
