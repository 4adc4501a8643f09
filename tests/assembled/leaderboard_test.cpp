// The leaderboard window on the map: a new player's row (last of 99) is in view when it opens, and
// the list moves with the wheel, a drag and the arrow keys.
#include "tests/assembled/assembled_game.h"

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "presentation/meta/score_ui.h"
#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

// Opens the leaderboard from the map and measures how its list moves, by comparing the vertical
// position of the rows before and after each input. Opening finds the score board and keeps it for
// the helpers that read the player's row, so a test must open the window before asking for the
// rank or the row's visibility. A smaller list position means that rows further up have come into
// view.
class LeaderboardPanel : public AssembledGame {
protected:
    // GoogleTest's ASSERT macros need a function returning void, so the board is handed over
    // through the field. It is looked up again at each opening.
    void Open() {
        ASSERT_TRUE(RunUntil([&] { return Reachable("LeaderboardButton"); }));
        Click("LeaderboardButton");
        ASSERT_TRUE(RunUntil([&] { return Window("leaderboard") && Window("leaderboard")->IsVisible(); }));
        board = Find("LeaderboardWindow/Scores")->GetComponent<ScoreUI>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->PlayerRow(), nullptr);
    }
    float ListY() {
        return Find("LeaderboardWindow/Rows")->GetComponent<RectTransform>()->anchoredPosition.y;
    }
    // Both edges must lie inside the list's frame, so a row cut off at the top or bottom counts as
    // out of view.
    bool PlayerRowInView() {
        const Rect view = Find("LeaderboardWindow/Scores")->GetComponent<RectTransform>()->ScreenRect();
        const Rect row = board->PlayerRow()->gameObject().GetComponent<RectTransform>()->ScreenRect();
        return row.y >= view.y && row.yMax() <= view.yMax();
    }
    std::string PlayerRank() { return board->PlayerRow()->rank->text; }
    // The extra frame after the release lets the game see the key up before the next input.
    void Hold(Key key, int frames) {
        rt().GetInput().SetKey(key, true);
        Frames(frames);
        rt().GetInput().SetKey(key, false);
        Frames(1);
    }

    ScoreUI* board = nullptr;
};

TEST_F(LeaderboardPanel, OpensOnTheNewPlayersRowAndScrollsByWheelDragAndKeys) {
    StartAt(SceneIndex::Map);
    Open();
    EXPECT_EQ(PlayerRank(), "99");
    EXPECT_TRUE(PlayerRowInView());
    // Kept for the last check: wheel, keys and drag must all leave the map's position exactly
    // equal to this.
    const float mapY = Find("Map")->GetComponent<RectTransform>()->anchoredPosition.y;

    const float bottom = ListY();
    const Vector2 middle = ScreenPointOf("LeaderboardWindow/Scores");
    Scroll(middle, 3.0f);  // the wheel away from the player: the rows above come into view
    EXPECT_LT(ListY(), bottom - 100.0f);
    EXPECT_FALSE(PlayerRowInView());

    const float beforeKeys = ListY();
    Hold(Key::Up, 10);
    EXPECT_LT(ListY(), beforeKeys - 100.0f) << "Up shows the rows above";
    const float beforeDown = ListY();
    // Half as many frames as Up was held, so half the distance is asked for: 50 instead of 100.
    Hold(Key::Down, 5);
    EXPECT_GT(ListY(), beforeDown + 50.0f);

    // A drag from a row, pulling the list down: the content follows the pointer.
    const float beforeDrag = ListY();
    // Screen y grows upwards, so subtracting 150 pulls the pointer down; the list must follow by
    // more than 100.
    Drag(middle, middle - Vector2{0, 150}, 10);
    EXPECT_LT(ListY(), beforeDrag - 100.0f);
    EXPECT_TRUE(Window("leaderboard") && Window("leaderboard")->IsVisible()) << "a drag presses nothing";

    EXPECT_EQ(Find("Map")->GetComponent<RectTransform>()->anchoredPosition.y, mapY)
        << "the map behind the window stays where it was";
}

TEST_F(LeaderboardPanel, APlayerInTheMiddleSeesTheirRowAndNewOpponentsEachTime) {
    PassLevels(12);
    StartAt(SceneIndex::Map);
    Open();
    EXPECT_TRUE(PlayerRowInView()) << "rank " << PlayerRank();
    const std::string first = TextsOf("LeaderboardWindow/Rows");
    Press(Key::Escape);
    // The first window has to be gone before opening again, or the waits in Open could be met by
    // the old one.
    ASSERT_TRUE(RunUntil([&] { return !Shows("LeaderboardWindow"); }));
    Open();
    EXPECT_TRUE(PlayerRowInView()) << "rank " << PlayerRank();
    // All rows are compared as one joined text, so a change in a single row is enough.
    EXPECT_NE(TextsOf("LeaderboardWindow/Rows"), first);
}

}  // namespace
}  // namespace qv::assembled
