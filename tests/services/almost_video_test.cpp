// The almost-lost window's rewarded video through the program's advertising service and our own
// ad network, as the player meets it.

#include <gtest/gtest.h>

#include "levelplay/result/win_controller.h"
#include "platform/analytics_recorder.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/services/ads_control.h"
#include "presentation/services/local_ad_screen.h"
#include "presentation/services/services_setup.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "presentation/windows/almoust_window_controller_video.h"
#include "presentation/windows/level_windows_setup.h"
#include "tests/presentation/hud_fixture.h"

namespace qv {
namespace {

// Plays a level until the almost-lost window is open, with the services and windows installed as
// the program does it. Each test starts from that open offer.
class AlmostVideoTest : public testing_hud::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The services go in before the windows, which must find the advertising service when they
        // are set up.
        services = InstallOutsideServices(rt);
        Seconds(1.0f);  // the videos load
        LevelWindowsSettings s;
        s.player = player;
        s.winController = win;
        windows = InstallLevelWindows(rt, s);
        BuildBoard(testing_hud::Moves(testing_hud::kPopAll, 1, 1), kBoard);
        // The board needs its popups before the level starts, as the window opens from there after
        // the last shot.
        board->popups = windows.popups;
        board->almostPU = windows.almostPU;
        RunUntilStarted();
        // Uses up the moves: the count left is 0 afterwards, which the first test relies on.
        Shoot();
        Seconds(0.5f);
    }
    void Seconds(float s) {
        for (float t = 0; t < s; t += kFrame) rt.Step(kFrame);
    }
    // Finds the offer among the open popups. One that is already closing is passed over, so null
    // means that the offer is gone.
    AlmoustWindowControllerVideo* Almost() const {
        for (PopUpsController* w : windows.gui->GetAllPopUps())
            if (auto* a = dynamic_cast<AlmoustWindowControllerVideo*>(w); a && !a->IsClosing()) return a;
        return nullptr;
    }
    LocalAdScreen* Video() const {
        // A closed screen can still be listed until it is really destroyed, so those on their way
        // out do not count.
        for (auto* s : rt.FindObjectsOfType<LocalAdScreen>())
            if (!s->gameObject().IsDestroying()) return s;
        return nullptr;
    }

    ScopedAnalyticsRecorder analytics;
    OutsideServices services;
    LevelWindows windows;
};

TEST_F(AlmostVideoTest, MovesOnlyForAVideoWatchedToTheEnd) {
    ASSERT_EQ(windows.context->ads, services.ads) << "the windows use the program's service";
    AlmoustWindowControllerVideo* almost = Almost();
    ASSERT_NE(almost, nullptr);
    // Read now, because the window may be gone once the moves have been given.
    const int offered = almost->moves;

    almost->Play_Click();
    ASSERT_NE(Video(), nullptr);
    Seconds(2.0f);
    Video()->Close();  // left early
    Seconds(0.2f);
    // Closing early pays nothing and records no event.
    EXPECT_EQ(win->movesRest, 0);
    EXPECT_EQ(Almost(), almost) << "the offer stays open";
    EXPECT_TRUE(analytics.Events().empty());

    Seconds(1.0f);  // the next video loads
    almost->Play_Click();
    // Waits just past the full length. The screen does not go away by itself, so it still has to
    // be closed.
    Seconds(services.adsNetwork->settings.videoSeconds + 0.2f);
    ASSERT_NE(Video(), nullptr);
    Video()->Close();
    Seconds(0.2f);
    // The count was 0, so it now equals exactly what was offered.
    EXPECT_EQ(win->movesRest, offered);
    EXPECT_EQ(analytics.Events(), (std::vector<AnalyticsEventRecord>{{"RW_Moves_5", {{"type", "Reward"}}}}));
}

TEST_F(AlmostVideoTest, TheBackKeyUnderAVideoLeavesTheVideoNotTheOffer) {
    AlmoustWindowControllerVideo* almost = Almost();
    ASSERT_NE(almost, nullptr);
    // Remembered to show that the key did not end the level as lost.
    const GameResult before = win->Result();
    almost->Play_Click();
    ASSERT_NE(Video(), nullptr);
    // What the scene's back key does first: press the Escape button of the newest window.
    EXPECT_EQ(PressShortcut(rt, Key::Escape), ShortcutResult::Pressed);
    Seconds(0.2f);
    EXPECT_EQ(Video(), nullptr);
    EXPECT_EQ(Almost(), almost) << "the offer beneath was not given up";
    EXPECT_EQ(win->Result(), before);
}

}  // namespace
}  // namespace qv
