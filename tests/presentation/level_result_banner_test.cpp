// The stand-in result banner: what it says, how it comes in, and the tap that moves on.

#include "presentation/hud/level_result_banner.h"

#include <gtest/gtest.h>

#include "hud_fixture.h"

namespace qv::testing_hud {
namespace {

// Runs the banner on the real profile and win controller, and counts in continued how often it
// asks to move on.
class LevelResultBannerTest : public HudFixture {
protected:
    LevelResultBanner* AddBanner() {
        auto* b = rt.CreateObject("Banner").AddComponent<LevelResultBanner>();
        b->player = player;
        b->winController = win;
        // The lambda writes to the fixture, so every banner a test adds shares the one count.
        b->onContinue = [this] { ++continued; };
        return b;
    }
    int continued = 0;
};

TEST_F(LevelResultBannerTest, VictoryShowsTheStarsAndScalesIn) {
    StartLevel(Moves(kPopAll, 0, 20), kBoard);
    player->SetAverageScore(1000);
    player->SetScore(800);  // two stars
    LevelResultBanner* banner = AddBanner();
    rt.Step(kFrame);
    EXPECT_FALSE(banner->Showing());

    banner->Show("victory");
    EXPECT_TRUE(banner->Showing());
    EXPECT_EQ(banner->Title(), "Level complete!");
    EXPECT_EQ(banner->StarsLit(), 2);
    // Read straight after Show with no frame in between, so the panel is still near its starting
    // size. Half a second later it must have reached full size.
    EXPECT_LT(banner->PanelScale(), 0.9f);
    StepSeconds(0.5f);
    EXPECT_NEAR(banner->PanelScale(), 1.0f, 1e-4f);
}

TEST_F(LevelResultBannerTest, LossNamesWhatRanOut) {
    struct Case {
        bool timed;
        const char* title;
    };
    // Both cases show the same "failed" window, so the title has to come from the kind of level
    // being played.
    for (const Case c : {Case{false, "Out of moves"}, Case{true, "Time is up"}}) {
        SCOPED_TRACE(c.title);
        // The first level's board has to be gone before the second is started; the step below lets
        // the removal happen.
        if (board) rt.Destroy(&board->gameObject());
        rt.Step(kFrame);
        StartLevel(c.timed ? Timed(kPopAll, 0, 60) : Moves(kPopAll, 0, 20), kBoard);
        LevelResultBanner* banner = AddBanner();
        rt.Step(kFrame);
        banner->Show("failed");
        EXPECT_EQ(banner->Title(), c.title);
        EXPECT_EQ(banner->StarsLit(), 0);
        rt.Destroy(&banner->gameObject());
    }
}

TEST_F(LevelResultBannerTest, OtherWindowsAreNotResults) {
    LevelResultBanner* banner = AddBanner();
    rt.Step(kFrame);
    // Show receives window names, and only those that stand for a result may open the banner.
    banner->Show("mission");
    EXPECT_FALSE(banner->Showing());
}

TEST_F(LevelResultBannerTest, ContinuesOnceOnATapAfterAShortPause) {
    StartLevel(Moves(kPopAll, 0, 20), kBoard);
    LevelResultBanner* banner = AddBanner();
    rt.Step(kFrame);
    banner->Show("failed");
    // The finger that fired the last shot must not dismiss the banner at once.
    Press(Key::Space);
    EXPECT_EQ(continued, 0);
    StepSeconds(0.6f);
    Press(Key::Enter);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(banner->Showing());
    // The banner is already closed, so a further key must not move on a second time.
    Press(Key::Space);
    EXPECT_EQ(continued, 1);

    // Showing the same banner again must make it ready for another tap, this time from the
    // pointer, which brings the count from 1 to 2.
    banner->Show("victory");
    StepSeconds(0.6f);
    rt.GetInput().SetPointer(true, {100.0f, 100.0f});
    rt.Step(kFrame);
    rt.GetInput().SetPointer(false, {100.0f, 100.0f});
    rt.Step(kFrame);
    EXPECT_EQ(continued, 2);
}

}  // namespace
}  // namespace qv::testing_hud
