// The stand-in header follows the profile and the win controller and outlives either safely.

#include "presentation/hud/level_header.h"

#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "levelplay/result/game_target.h"

namespace qv::testing_hud {
namespace {

// Runs the header against the real profile and win controller, reading its texts as a player would
// see them.
class LevelHeaderTest : public HudFixture {
protected:
    // Copies the pointers the fixture holds at the moment of the call. The tests call it before
    // StartLevel, so the header also has to cope with a level that starts after it.
    LevelHeaderText* AddHeader() {
        auto* h = rt.CreateObject("Header").AddComponent<LevelHeaderText>();
        h->player = player;
        h->winController = win;
        return h;
    }
};

TEST_F(LevelHeaderTest, ShowsLevelScoreMovesAndTargetAndFollowsTheirChanges) {
    MatchPlayer::CurrentLevel = 2;
    LevelHeaderText* header = AddHeader();
    StartLevel(Moves(kPopAll, 0, 20), kBoard);
    EXPECT_EQ(header->LevelText(), "Level 3");
    EXPECT_EQ(header->ScoreText(), "Score 0");
    EXPECT_EQ(header->MovesText(), "Moves 20");

    // No frame is stepped between a change and the check after it, here and below, so the header
    // cannot depend on a per-frame refresh to show the new value.
    player->AddScore(120);
    EXPECT_EQ(header->ScoreText(), "Score 120");
    win->ShootEventHandler();
    EXPECT_EQ(header->MovesText(), "Moves 19");

    GameTarget* target = win->CurrentGameTarget();
    ASSERT_NE(target, nullptr);
    target->SetTargetCount(9);
    target->SetCurrentCount(4);
    EXPECT_EQ(header->TargetText(), "Target 4 / 9");
}

TEST_F(LevelHeaderTest, TimedLevelShowsMinutesAndSeconds) {
    LevelHeaderText* header = AddHeader();
    StartLevel(Timed(kPopAll, 0, 65), kBoard);
    EXPECT_EQ(header->MovesText(), "Time 1:05");
    struct Case {
        int seconds;
        const char* text;
    };
    // Seconds are padded to two digits and minutes are not: 9 gives 0:09 and 600 gives 10:00. A
    // negative time is shown as zero, so -3 gives 0:00.
    for (const Case c : {Case{0, "0:00"}, Case{9, "0:09"}, Case{600, "10:00"}, Case{-3, "0:00"}})
        EXPECT_EQ(LevelHeaderText::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(LevelHeaderTest, HeaderAddedBeforeTheBoardFindsTheWinControllerLater) {
    // Neither pointer is set, unlike in AddHeader, so the header must find the win controller by
    // itself. Until then its moves text is empty.
    auto* header = rt.CreateObject("Header").AddComponent<LevelHeaderText>();
    rt.Step(kFrame);
    EXPECT_EQ(header->MovesText(), "");
    StartLevel(Moves(kPopAll, 0, 7), kBoard);
    EXPECT_EQ(header->MovesText(), "Moves 7");
}

TEST_F(LevelHeaderTest, ProfileAndWinControllerMayGoFirst) {
    LevelHeaderText* header = AddHeader();
    StartLevel(Moves(kPopAll, 0, 20), kBoard);
    rt.Destroy(&player->gameObject());
    rt.Destroy(&board->gameObject());
    rt.Destroy(&win->gameObject());
    rt.Step(kFrame);
    EXPECT_EQ(header->ScoreText(), "Score 0");
    // The header goes last, when everything it listened to is already gone, so its clean-up must
    // not touch those objects.
    rt.Destroy(&header->gameObject());
    rt.Step(kFrame);
}

TEST_F(LevelHeaderTest, DestroyedHeaderLeavesNoHandlersBehind) {
    // Taken before the header exists, as the baseline its removal must return to.
    const std::size_t scoreBefore = player->ChangeScoreEvent.Count();
    LevelHeaderText* header = AddHeader();
    StartLevel(Moves(kPopAll, 0, 20), kBoard);
    GameTarget* target = win->CurrentGameTarget();
    ASSERT_NE(target, nullptr);
    const std::size_t countWith = target->ChangeCountEvent.Count();
    EXPECT_GT(player->ChangeScoreEvent.Count(), scoreBefore);
    rt.Destroy(&header->gameObject());
    rt.Step(kFrame);
    EXPECT_EQ(player->ChangeScoreEvent.Count(), scoreBefore);
    // The header holds one handler on the target, so exactly one must disappear; any others belong
    // to someone else and stay.
    EXPECT_EQ(target->ChangeCountEvent.Count(), countWith - 1);
    EXPECT_TRUE(win->ChangeMovesEvent.Empty());
    // Raises the events once more. A handler left behind would now call into a destroyed header.
    player->AddScore(5);
    win->ShootEventHandler();
}

}  // namespace
}  // namespace qv::testing_hud
