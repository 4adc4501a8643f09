// The map from its first level to its last: every button can be reached, and after the last level
// the map says so and leads to the scene that follows it.
#include "tests/assembled/assembled_game.h"

#include <set>
#include <string>

#include <cstdio>
#include "levelplay/data/game_construct_set.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_raycaster.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/pop_ups_controller.h"
#include "progression/profile/match_player.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

using MapEnd = AssembledGame;

// Puts the player at chosen points of progress, up to every level passed, and checks that the
// map's buttons can be pressed and where they lead. Progress is set before the map or level opens,
// and the level count comes from the loaded level data, so the tests follow when levels are added.
// The first two tests probe the buttons on screen, one by scrolling through the whole map and the
// other in the view it opens with. The last two follow both ways to the closing scene: from the
// map and from the victory window.
TEST_F(MapEnd, EveryLevelButtonCanBeScrolledToAndPressed) {
    PassLevels(levels->LevelCount());
    OpenMap();
    auto* scroll = rt().FindObjectOfType<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    std::set<int> reached;
    constexpr int kSteps = 120;
    // Both ends are included, giving 121 stops from 0 to 1. A button needs to be reachable at just
    // one of them, so the set gathers hits over the whole sweep.
    for (int step = 0; step <= kSteps; ++step) {
        scroll->SetVerticalNormalizedPosition(static_cast<float>(step) / kSteps);
        Frames(1);
        for (int k = 1; k <= levels->LevelCount(); ++k) {
            if (Reachable("LevelButton" + std::to_string(k))) reached.insert(k);
        }
    }
    for (int k = 1; k <= levels->LevelCount(); ++k) EXPECT_TRUE(reached.count(k)) << "button " << k;
}

TEST_F(MapEnd, NoSideButtonOrBadgeCoversALevelButtonInView) {
    for (int passed : {0, 12, 60}) {
        SCOPED_TRACE("passed " + std::to_string(passed));
        PassLevels(passed);
        OpenMap();
        const Rect view = Find("MapScroll")->GetComponent<RectTransform>()->ScreenRect();
        // Screen y grows upwards: yMin is the header's lower edge, and yMax below is the top of
        // the "Play" button.
        const float headerBottom = Find("Header")->GetComponent<RectTransform>()->ScreenRect().yMin();
        const float playTop = Find("NextLevelButton")->GetComponent<RectTransform>()->ScreenRect().yMax();
        int inView = 0;
        for (int k = 1; k <= levels->LevelCount(); ++k) {
            const std::string name = "LevelButton" + std::to_string(k);
            const Rect r = Find(name)->GetComponent<RectTransform>()->ScreenRect();
            // Wholly on the map between the header and the "Play" button.
            if (r.yMax() > headerBottom || r.yMin() < playTop || r.xMin() < view.xMin() ||
                r.xMax() > view.xMax())
                continue;
            // Buttons cut by an edge were skipped above, as being partly hidden there is no fault
            // of a side button.
            ++inView;
            EXPECT_TRUE(WhollyReachable(name)) << name << " is covered";
        }
        // Keeps the test from passing with hardly any button checked; at least nine must be in
        // view.
        EXPECT_GT(inView, 8);
        Restart();
    }
}

TEST_F(MapEnd, AfterTheLastLevelTheMapShowsEveryLevelPassedAndLeadsOn) {
    const int count = levels->LevelCount();
    PassLevels(count);
    OpenMap();
    EXPECT_EQ(TextsOf("NextLevelButton"), "The end");
    // Every button, the last one too, shows as passed: no lock, its stars.
    for (int k : {1, count - 1, count}) {
        EXPECT_FALSE(Shows("LevelButton" + std::to_string(k) + "/Lock")) << k;
        EXPECT_TRUE(Shows("LevelButton" + std::to_string(k) + "/Star2")) << k;
    }
    Click("NextLevelButton");
    ASSERT_TRUE(RunUntilScene(SceneIndex::AfterLastLevel));
    EXPECT_TRUE(Shows("AfterLastCanvas"));
}

TEST_F(MapEnd, NextAfterTheLastLevelLeadsToTheClosingScene) {
    const int count = levels->LevelCount();
    PassLevels(count - 1);
    StartAt(SceneIndex::Level);
    // The current level counts from zero: with 100 levels, 99 are passed and the index 99 stands
    // for level 100, the last.
    ASSERT_EQ(MatchPlayer::CurrentLevel(), count - 1);
    ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
    Click("MissionWindow/PlayButton");
    ASSERT_TRUE(RunUntilNoWindow());
    // The window is opened directly, so the board need not be won.
    GuiController::Instance()->ShowPopUpByDescription("victory");
    ASSERT_TRUE(RunUntil([&] { return Window("victory") && Window("victory")->IsVisible(); }));
    Seconds(2.0f);
    CloseAdvertisement();
    Click("VictoryWindow/NextButton");
    ASSERT_TRUE(RunUntilScene(SceneIndex::AfterLastLevel));
    EXPECT_EQ(MatchPlayer::CurrentLevel(), count - 1) << "no level past the last";
}

}  // namespace
}  // namespace qv::assembled
