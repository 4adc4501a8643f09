// What a level shows when it starts: the whole board below the header, its ceiling row too.
#include "tests/assembled/assembled_game.h"

#include <string>

#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "presentation/popups/pop_ups_controller.h"
#include "progression/profile/profile_keys.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

using LevelView = AssembledGame;

TEST_F(LevelView, TallBoardsStartWithTheirCeilingRowBelowTheHeader) {
    // The tallest boards that fit the view (eleven rows of bubbles below the two service rows);
    // taller ones start with their lowest rows in view and scroll down as they are played.
    const std::vector<int> tall = TallestLevels(5, MatchGrid::serviceRowsCount + 10);
    ASSERT_FALSE(tall.empty());
    for (int number : tall) {
        SCOPED_TRACE("level " + std::to_string(number));
        PassLevels(number - 1);
        StartAt(SceneIndex::Level);
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
        Click("MissionWindow/PlayButton");
        ASSERT_TRUE(RunUntilNoWindow());
        Seconds(1.5f);  // the grid scrolls into view
        MatchGrid* grid = MatchGrid::Instance();
        ASSERT_NE(grid, nullptr);
        const float headerBottom =
            Find("LevelHud/Header")->GetComponent<RectTransform>()->ScreenRect().yMin();
        int ceilingBubbles = 0;
        for (GridCell* cell : grid->GetNotEmptyCells()) {
            if (!cell->GRow || cell->RowInd != MatchGrid::serviceRowsCount) continue;
            ++ceilingBubbles;
            const Vector3 top = cell->gameObject().Position() + Vector3{0.0f, grid->BubleRadius, 0.0f};
            EXPECT_LE(Camera::Main()->WorldToScreenPoint(top).y, headerBottom + 1.0f)
                << "column " << cell->ColumnInd;
        }
        EXPECT_GT(ceilingBubbles, 0);
        Restart();
    }
}

}  // namespace
}  // namespace qv::assembled
