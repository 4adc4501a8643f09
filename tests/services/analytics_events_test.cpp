// Each analytics event reaches the program's back end from the action that sends it, with its
// exact name, parameter names and parameter types. (The rewarded videos' events are checked with
// the videos: almost_video_test and ad_components_test.)

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/ads.h"
#include "platform/analytics_local.h"
#include "platform/analytics_recorder.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/services/level_button_behavior.h"
#include "presentation/windows/level_windows_setup.h"
#include "presentation/windows/life_shop_window_controller.h"
#include "presentation/windows/mission_window_controller.h"
#include "progression/daily/daily_reward_controller.h"
#include "progression/lives/get_250_coins.h"
#include "progression/map/next_level_button.h"
#include "tests/presentation/hud_fixture.h"

namespace qv {
namespace {

using Events = std::vector<AnalyticsEventRecord>;

// Every video is watched to the end.
struct WatchedAds final : IAdsService {
    void ShowInterstitial(AdCallbacks) override {}
    // The reward comes before this call returns, so a test can check the resulting event at once.
    // The opened and closed callbacks are dropped, and an empty reward callback is skipped.
    void ShowRewardedVideo(const std::string&, AdCallbacks, RewardCallback reward) override {
        if (reward) reward(true);
    }
};

// Adds the level windows and an event recorder to the HUD fixture. The recorder is a member, so it
// is in place before SetUp installs anything.
class AnalyticsEventsTest : public testing_hud::HudFixture {
protected:
    // The base set-up runs first, because the runtime and the player handed to the windows are
    // inherited from it.
    void SetUp() override {
        HudFixture::SetUp();
        LevelWindowsSettings s;
        s.player = player;
        windows = InstallLevelWindows(rt, s);
        rt.Step(kFrame);
    }
    // Runs whole frames until s is reached, so the last frame may overshoot it a little. Zero runs
    // none.
    void Seconds(float s) {
        for (float t = 0; t < s; t += kFrame) rt.Step(kFrame);
    }
    // Shows the mission pop-up and gives it half a second of frames before a test presses its
    // buttons. The cast yields null for a window of another type, and the rows use the result
    // unchecked.
    MissionWindowController* Mission() {
        auto* w = dynamic_cast<MissionWindowController*>(windows.gui->ShowPopUp(windows.missionWindow));
        Seconds(0.5f);
        return w;
    }

    ScopedAnalyticsRecorder analytics;
    WatchedAds watched;
    LevelWindows windows;
};

// The rows share one runtime, player and window context and run in order, so what one row changes
// is still there for the next. Each row therefore sets the lives, coins or level it names before
// acting.
TEST_F(AnalyticsEventsTest, EveryEventComesFromItsActionExactlyAsListed) {
    // The expected list is complete and ordered: an extra event fails the row just as a missing
    // one does.
    struct Row {
        std::string action;
        std::function<void()> run;
        Events expected;
    };
    const std::string kLevel = AnalyticsStandard::kParameterLevel;
    const std::string kLevelName = AnalyticsStandard::kParameterLevelName;
    const std::vector<Row> rows = {
        {"mission window, play",
         [&] {
             // The stored level counts from zero and the event from one, so 2 is reported as 3.
             MatchPlayer::CurrentLevel() = 2;
             Mission()->Play_Click();
         },
         {{"LevelStart", {{"Value", 3}}}}},
        {"mission window, cancel",
         [&] {
             MatchPlayer::CurrentLevel() = 0;
             Mission()->Cancel_Click();
         },
         {{"LevelEnd", {{"Value", 1}}}}},
        {"a life for 250 coins",
         [&] {
             // 300 coins cover the price of 250, so the purchase goes through and its event is
             // sent.
             player->SetLifesCount(1);
             player->SetCoinsCount(300);
             rt.CreateObject("Shop").AddComponent<Get250Coins>()->GetaHeartforGold();
         },
         {{"RW_1live_250", {{"type", "Reward"}}}}},
        {"a video for a life in the life shop",
         [&] {
             player->SetLifesCount(1);
             // The context keeps pointing at these ads after the row ends. The fixture owns them,
             // so they outlast the test body.
             windows.context->ads = &watched;
             GameObject& go = rt.CreateObject("LifeShop");
             auto* shop = go.AddComponent<LifeShopWindowController>();
             // The controller is added to a bare object, not opened as a window, so it has to be
             // given its context before the click.
             shop->context = windows.context;
             shop->Video_Click();
             // Removed at once, so that the shop is not stepped along with the later row that runs
             // a frame.
             rt.DestroyImmediate(&go);
         },
         {{"Watch_Ad_Reward", {{"type", "Reward"}}}}},
        {"a daily reward applied",
         [&] { rt.CreateObject("Daily").AddComponent<DailyRewardController>()->ApplyReward(); },
         {{"Daily_Reward_Enter", {{"type", "EnterReward"}}},
          {"Daily_Reward_Claim", {{"type", "ClaimReward"}}}}},
        {"the map's next-level button",
         [&] {
             player->SetLifesCount(3);
             auto* next = rt.CreateObject("Next").AddComponent<NextLevelButton>();
             // Unlike the mission window's level, this number is reported unchanged: 7 stays 7.
             next->nextLevel = 7;
             // An empty loader keeps the click from changing scene under the remaining rows.
             next->loadScene = [](int) {};
             next->Click();
         },
         {{"LevelStartedHome", {{"nextLevel", 7}}}}},
        {"the map's analytics test element appears and goes",
         [&] {
             GameObject& element = rt.CreateObject("AnalyticsTest");
             element.AddComponent<LevelButtonBehavior>();
             // The element has to live through a frame before it is destroyed, because the list
             // expects its start events as well as the one for its end.
             rt.Step(kFrame);
             rt.DestroyImmediate(&element);
         },
         {{"testEvent", {{"type", "Logovano"}}},
          {AnalyticsStandard::kEventLevelStart, {{kLevel, "Start1"}, {kLevelName, "Start2"}}},
          {AnalyticsStandard::kEventLevelEnd, {{kLevel, "destroy1"}, {kLevelName, "Destroy2"}}}}},
    };
    for (const Row& row : rows) {
        // Drops what the fixture's set-up or the previous row sent, so the comparison sees this
        // row's events alone.
        analytics.Events().clear();
        row.run();
        EXPECT_EQ(analytics.Events(), row.expected) << row.action;
    }
}

TEST(AnalyticsJson, OneLinePerEventWithNumbersKeptAsNumbers) {
    EXPECT_EQ(AnalyticsEventJson("2026-12-23 17:00:00", "LevelStart", {{"Value", 3}}),
              R"({"time":"2026-12-23 17:00:00","name":"LevelStart","parameters":{"Value":3}})");
    // An empty time is still written as a field, so the lines keep the same shape.
    EXPECT_EQ(AnalyticsEventJson("", "RW_Moves_5", {{"type", "Reward"}}),
              R"({"time":"","name":"RW_Moves_5","parameters":{"type":"Reward"}})");
    // A broken byte from outside is replaced rather than breaking the line.
    const std::string line = AnalyticsEventJson("", "x", {{"name", std::string("a\xff\n")}});
    // The value ends in a real line break. Written raw, it would split one event over two lines of
    // the file.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // The search stops after the a, so it proves that the readable part survives without fixing
    // what replaces the broken byte.
    EXPECT_NE(line.find(R"("name":"a)"), std::string::npos);
}

TEST(AnalyticsFile, AppendsLinesThatAreOnDiskAtOnce) {
    const std::string path = ::testing::TempDir() + "/services_analytics.jsonl";
    // The sink appends, so a file left by an earlier run would add its lines to the comparison.
    std::remove(path.c_str());
    std::string error;
    auto sink = OpenAnalyticsFile(path, error);
    ASSERT_TRUE(sink) << error;
    LocalAnalytics analytics(sink, [] { return std::string("t"); });
    analytics.LogEvent("a", {});
    analytics.LogEvent("b", {{"n", 1}});
    // Read through a second handle while the sink is still open: a line waiting in the sink's
    // buffer would be absent here.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buffer[256] = {};
    // The two lines take 40 + 45 = 85 bytes, well within the buffer.
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buffer, n),
              "{\"time\":\"t\",\"name\":\"a\",\"parameters\":{}}\n"
              "{\"time\":\"t\",\"name\":\"b\",\"parameters\":{\"n\":1}}\n");
    std::string bad;
    // A missing folder is not created. The caller gets an empty sink and an error that names the
    // path.
    EXPECT_FALSE(OpenAnalyticsFile("/nonexistent-dir/x.jsonl", bad));
    EXPECT_NE(bad.find("/nonexistent-dir/x.jsonl"), std::string::npos);
}

// Reads in binary so that byte counts match what was written. A file that can't be opened gives an
// empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// With a limit of 100 bytes, two lines of 40 fit and a third would make 120. The full file then
// moves to ".1", replacing the one there, and the third line starts a new file.
TEST(AnalyticsFile, RotatesAtItsSizeKeepingOneOlderFile) {
    namespace fs = std::filesystem;
    const std::string path = ::testing::TempDir() + "/rotating_analytics.jsonl";
    fs::remove(path);
    fs::remove(path + ".1");
    std::string error;
    const std::string line(39, 'x');  // 40 bytes with its line break
    auto sink = OpenAnalyticsFile(path, error, 100);
    ASSERT_TRUE(sink) << error;
    std::string written;
    for (int i = 0; i < 7; ++i) {
        // The digit replaces the first x, so the length stays at 39 as long as i has one digit.
        std::string numbered = std::to_string(i) + line.substr(1);
        sink(numbered);
        written += numbered + "\n";
        // Checked after each write, since the move has to come before the line that would cross
        // the limit, not after it.
        EXPECT_LE(fs::file_size(path), 100u) << i;
    }
    // Lines 0-1, then 2-3 and 4-5 each filled a file; 6 is in the fresh one. The oldest are gone.
    EXPECT_EQ(FileText(path), written.substr(6 * 40));
    EXPECT_EQ(FileText(path + ".1"), written.substr(4 * 40, 2 * 40));
    EXPECT_FALSE(fs::exists(path + ".2"));
}

TEST(AnalyticsFile, ALinkOrAPipeInItsPlaceIsRefusedAndLeftAlone) {
    namespace fs = std::filesystem;
    const std::string dir = ::testing::TempDir() + "/analytics_links";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string target = dir + "/elsewhere.txt";
    std::ofstream(target) << "someone else's file\n";
    fs::create_symlink(target, dir + "/linked.jsonl");
    // Opening this link for appending would create missing.txt, which is why its absence is
    // checked at the end.
    fs::create_symlink(dir + "/missing.txt", dir + "/dangling.jsonl");
    // A blocking open of a pipe for writing waits for a reader, and there is none here, so the
    // refusal must not depend on such an open.
    ASSERT_EQ(::mkfifo((dir + "/pipe.jsonl").c_str(), 0600), 0);
    const struct {
        const char* name;
        const char* says;
    } cases[] = {{"linked.jsonl", "symbolic link"},
                 {"dangling.jsonl", "symbolic link"},
                 {"pipe.jsonl", "not a plain file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(OpenAnalyticsFile(dir + "/" + c.name, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_EQ(FileText(target), "someone else's file\n");
    EXPECT_FALSE(fs::exists(dir + "/missing.txt"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qv
