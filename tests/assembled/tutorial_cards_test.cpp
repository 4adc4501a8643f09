// The tutorial cards in the game as it is assembled: a lesson level's card comes up once the
// mission window's Play is pressed, play (and a timed level's clock) waits for it, it comes once
// per player, and the settings show the seen cards again.
#include "tests/assembled/assembled_game.h"

#include <string>
#include <vector>

#include "levelplay/board/game_board.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/result/win_controller.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/tutorial/tutorial_topics.h"
#include "progression/profile/match_player.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"
#include "tools/level_gen_plan.h"

namespace qv::assembled {
namespace {

class TutorialCards : public AssembledGame {
protected:
    // The player has passed the levels before `index` and seen what they teach.
    void CameUpTo(int index) {
        ShowTutorialCards();
        PassLevels(index);
        for (int i = 0; i < index; ++i)
            for (const std::string& t : LevelTopics(*levels->GetLevelConstructSet(i), *levels->gOSet, i))
                SetPref("tutorial_seen_" + t, 1);
    }
    // Into the level, through its mission window's Play.
    void Enter(int index) {
        MatchPlayer::CurrentLevel() = index;
        StartAt(SceneIndex::Level);
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
        Click("MissionWindow/PlayButton");
    }
    GameBoard& Board() { return *ActiveLevelScene()->board; }
};

TEST_F(TutorialCards, ALessonShowsItsCardOnceAndPlayWaitsForIt) {
    const std::vector<LevelPlan> plan = MakeLevelPlan();
    // A special bubble, the clock (whose level must not lose time under its card) and a booster.
    for (const char* lesson : {"stone", "clock", "booster_rainbow"}) {
        SCOPED_TRACE(lesson);
        int index = 0;
        while (plan[static_cast<std::size_t>(index)].lesson != lesson) ++index;
        Restart();
        CameUpTo(index);
        Enter(index);
        ASSERT_TRUE(RunUntil([&] { return Shows("TutorialCard"); }));
        EXPECT_NE(TextsOf("TutorialCard").find(FindTutorialTopic(lesson)->title), std::string::npos)
            << TextsOf("TutorialCard");
        const int timeBefore = ActiveLevelScene()->winController->timeRest;
        Seconds(2.0f);
        EXPECT_FALSE(Board().Started()) << "play began under the card";
        EXPECT_EQ(ActiveLevelScene()->winController->timeRest, timeBefore);
        EXPECT_TRUE(Reachable("TutorialCard/doneButton"));
        EXPECT_FALSE(Reachable("LeaveButton")) << "the level answers under the card";
        Click("TutorialCard/doneButton");
        ASSERT_TRUE(RunUntil([&] { return !Shows("TutorialCard") && Board().Started(); }));
        EXPECT_EQ(Pref(std::string("tutorial_seen_") + lesson), 1);

        // The same level again: straight into play.
        Enter(index);
        ASSERT_TRUE(RunUntil([&] { return Board().Started(); }));
        EXPECT_FALSE(Shows("TutorialCard"));
    }
}

TEST_F(TutorialCards, TheSettingsLeafThroughTheSeenCards) {
    ShowTutorialCards();
    SetPref("tutorial_seen_pop_all", 1);
    SetPref("tutorial_seen_collect", 1);
    OpenMap();
    Click("SettingsButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("SettingsWindow"); }));
    Click("SettingsWindow/tipsButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("TutorialCard"); }));
    EXPECT_FALSE(Shows("SettingsWindow"));
    EXPECT_NE(TextsOf("TutorialCard").find("Pop all the bubbles"), std::string::npos)
        << TextsOf("TutorialCard");
    EXPECT_NE(TextsOf("TutorialCard").find("1 / 2"), std::string::npos);
    Click("TutorialCard/nextButton");
    Frames(2);
    EXPECT_NE(TextsOf("TutorialCard").find("Collect the stars"), std::string::npos)
        << TextsOf("TutorialCard");
    Click("TutorialCard/doneButton");
    Frames(2);
    EXPECT_FALSE(Shows("TutorialCard"));
    EXPECT_EQ(Scene(), SceneIndex::Map);
}

}  // namespace
}  // namespace qv::assembled
