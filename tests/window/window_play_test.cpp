// The real program in a real window under Xvfb: a scripted shot played with real input events,
// frames saved as PNG and their pixels checked.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "window_run.h"

namespace qv {
namespace {

using namespace window_test;

std::string Temp(const std::string& name) {
    return window_test::Temp("qv_window_", name);
}

// A content folder whose one level is the lesson that one straight shot bursts whole, whatever the
// colours (the shipped list has other levels in its place).
std::string OneShotContent() {
    static const std::string dir = [] {
        std::string d = ::testing::TempDir() + "qv_window_one_shot_content";
        const std::string source = QV_SOURCE_CONTENT;
        std::system(("rm -rf '" + d + "' && mkdir -p '" + d + "' && cp '" + source + "/catalog.json' '" + d +
                     "/' && cp '" + source + "/../tests/behaviours/levels/level_013.json' '" + d +
                     "/one_shot.json'")
                        .c_str());
        std::ofstream(d + "/levels.json") << R"({"levels": ["one_shot.json"], "unLimited": false})";
        return d;
    }();
    return dir;
}

// Runs the game binary under its own X server on a fresh data folder, with `ui` as its ui
// script; the time limit only stops a run that went wrong.
WindowRun RunGame(const std::string& args, const std::string& ui, const std::string& env = "",
                  bool sound = false) {
    const std::string dataDir = Temp("data"), script = Temp("ui.json");
    std::system(("rm -rf '" + dataDir + "'").c_str());
    Write(script, ui);
    return RunInWindow(env, std::string(sound ? "" : "--no-sound ") + "--data-dir '" + dataDir +
                                "' --ui-script '" + script + "' --quit-after 120 " + args);
}

// With a ui script the level opens with its mission window and, for a new player, the cards of
// its lessons: Enter on each page starts the play.
constexpr const char* kStart =
    R"({"press": "Enter"}, {"waitObject": "TutorialCard"}, {"pressWhile": "TutorialCard"})";

// A ui script that starts the level, saves one picture once the game reports `waits` and quits.
std::string ShotWhen(const std::string& waits, const std::string& png) {
    return "[" + std::string(kStart) + ", " + waits + R"(, {"screenshot": ")" + png +
           R"("}, {"quit": true}])";
}

struct Rgb {
    int r, g, b;
};
Rgb At(const FrameImage& img, int x, int y) {
    std::uint32_t p = img.At(x, y);
    return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>((p >> 16) & 0xFF)};
}

// Vivid pixels are bubbles; the backgrounds are muted.
int CountVivid(const FrameImage& img, double fromY, double toY) {
    int n = 0;
    for (int y = static_cast<int>(fromY * img.height); y < static_cast<int>(toY * img.height); ++y) {
        for (int x = 0; x < img.width; ++x) {
            Rgb c = At(img, x, y);
            int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            if (hi - lo > 110 && hi > 140) ++n;
        }
    }
    return n;
}

class WindowPlay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveXvfb())
            GTEST_SKIP() << "no xvfb-run: window tests need an X server (install xvfb and xauth)";
    }
};

// The one-shot level: one straight shot bursts a large group.
TEST_F(WindowPlay, ScriptedShotBurstsAGroupInTheRealWindow) {
    std::string script = Temp("straight.json");
    Write(script, R"([{"angle": 90}])");
    std::string before = Temp("before.png"), after = Temp("after.png");
    const std::string content = "QVBUBBLES_CONTENT_DIR='" + OneShotContent() + "'";
    // Before: the level waits for its first shot. After: the shot has been played and the board
    // has come to rest.
    WindowRun run = RunGame("--level 1 --seed 2", ShotWhen(R"({"waitLevel": "ready"})", before), content);
    ASSERT_EQ(run.status, 0) << run;
    run = RunGame("--level 1 --seed 2 --play-script " + script, ShotWhen(R"({"waitLevel": "played"})", after),
                  content);
    ASSERT_EQ(run.status, 0) << run;
    FrameImage a = LoadPng(before), b = LoadPng(after);
    ASSERT_GT(a.width, 100);
    int bubblesBefore = CountVivid(a, 0.08, 0.45), bubblesAfter = CountVivid(b, 0.08, 0.45);
    // The glossy board is there, and the burst group (at least three bubbles) is gone from it.
    EXPECT_GT(bubblesBefore, 20000);
    double bubbleArea = 3.14159 * (a.width / 22.0) * (a.width / 22.0);
    EXPECT_LT(bubblesAfter, bubblesBefore - 3.0 * bubbleArea) << bubblesBefore << " -> " << bubblesAfter;
    // The launcher is loaded at the bottom.
    EXPECT_GT(CountVivid(b, 0.8, 1.0), 1000);
}

TEST_F(WindowPlay, AimingLineIsDrawnWhileTheFingerIsDown) {
    std::string script = Temp("hold.json");
    std::string path = "[";
    for (int i = 0; i < 200; ++i) path += std::string(i ? "," : "") + "[0.8, 0]";
    Write(script, R"([{"touch": )" + path + "]}]");
    std::string idle = Temp("idle.png"), aiming = Temp("aiming.png");
    // Idle: the level waits for its first shot. Aiming: the finger is down and the line's dots are
    // shown.
    WindowRun run = RunGame("--level 1 --seed 3", ShotWhen(R"({"waitLevel": "ready"})", idle));
    ASSERT_EQ(run.status, 0) << run;
    run = RunGame("--level 1 --seed 3 --play-script " + script, ShotWhen(R"({"waitObject": "dot"})", aiming));
    ASSERT_EQ(run.status, 0) << run;
    FrameImage a = LoadPng(idle), b = LoadPng(aiming);
    // Same seed and board: between the board and the launcher the dotted line is what differs.
    ASSERT_EQ(a.width, b.width);
    int changed = 0;
    for (int y = static_cast<int>(0.4 * a.height); y < static_cast<int>(0.75 * a.height); ++y) {
        for (int x = 0; x < a.width; ++x) {
            Rgb p = At(a, x, y), q = At(b, x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
        }
    }
    EXPECT_GT(changed, 150);
}

// The one-shot level is won by one straight shot: the victory window opens with its stars flown in.
TEST_F(WindowPlay, AWonLevelEndsInTheVictoryWindowWithItsStars) {
    std::string script = Temp("win.json"), shot = Temp("victory.png");
    Write(script, R"([{"angle": 90}])");
    const WindowRun run =
        RunGame("--level 1 --seed 1 --play-script " + script,
                ShotWhen(R"({"waitObject": "VictoryWindow"}, {"waitStill": "VictoryWindow"})", shot),
                "QVBUBBLES_CONTENT_DIR='" + OneShotContent() + "'");
    ASSERT_EQ(run.status, 0) << run;
    FrameImage img = LoadPng(shot);
    int gold = 0;
    for (int y = static_cast<int>(0.3 * img.height); y < static_cast<int>(0.46 * img.height); ++y) {
        for (int x = 0; x < img.width; ++x) {
            Rgb c = At(img, x, y);
            if (c.r > 200 && c.g > 140 && c.b < 100) ++gold;
        }
    }
    EXPECT_GT(gold, 500) << "a gold star in its slot";
}

TEST_F(WindowPlay, SoundReachesTheAudioDevice) {
    std::string raw = Temp("audio.raw"), script = Temp("sound.json");
    Write(script, R"([{"angle": 90}, {"angle": 80}])");
    std::remove(raw.c_str());
    // Both shots played and the board at rest: their pops have been mixed over the music.
    const WindowRun run = RunGame("--level 1 --seed 3 --play-script " + script,
                                  "[" + std::string(kStart) + R"(, {"waitLevel": "played"}, {"quit": true}])",
                                  "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + raw + "'", true);
    ASSERT_EQ(run.status, 0) << run;
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 44100u);
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                           (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    EXPECT_GT(peak, 1000) << "music and pops should be audible";
}

}  // namespace
}  // namespace qv
