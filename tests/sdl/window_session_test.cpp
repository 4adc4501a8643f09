/*
 * Runs the complete window session on SDL's dummy drivers and judges it by its exit code and the
 * screenshot it leaves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/window_session.h"

namespace qv {
namespace {

TEST(WindowSession, RunsTheDemoAndTakesAScreenshot) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto path = std::filesystem::temp_directory_path() / "qv_window_session.png";
    // Removes a picture left by an earlier run, which would otherwise pass the check below.
    std::filesystem::remove(path);
    WindowSessionOptions o;
    o.frameRate = 0;
    o.screenshotPath = path.string();
    o.screenshotAfter = 0.05;
    o.quitAfter = 0.1;
    EXPECT_EQ(RunWindowSession(o), 0);
    // The size limit tells a drawn scene from a nearly empty picture.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

TEST(WindowSession, ShowsTheArtSheet) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto path = std::filesystem::temp_directory_path() / "qv_art_sheet.png";
    std::filesystem::remove(path);
    WindowSessionOptions o;
    o.frameRate = 0;
    o.sound = false;
    o.artSheet = true;
    o.backgroundTheme = 1;
    o.screenshotPath = path.string();
    // With both times at zero, the shot must still come before the quit.
    o.screenshotAfter = 0.0;
    o.quitAfter = 0.0;
    EXPECT_EQ(RunWindowSession(o), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace qv
