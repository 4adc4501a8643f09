// Shots that meet an edge bubble on its wall side, where that side has no neighbours: the release
// fires, and the bubble settles in the cell the aim highlighted.

#include <cmath>

#include "board_shot_fixture.h"

namespace qv::launcher_test {
namespace {

struct EdgeCase {
    const char* what;
    std::vector<std::string> picture;
    int row, col;          // the edge bubble to hit
    bool leftWall;         // which wall the shot comes along
    int landRow, landCol;  // where it must settle
};
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.what;
}

class EdgeShotTest : public BoardShotFixture, public ::testing::WithParamInterface<EdgeCase> {
protected:
    // Finger three units from the launcher at `degrees` from the positive x axis.
    Vector2 AtAngle(float degrees) const {
        const float r = degrees * Mathf::PI / 180.0f;
        return launcher->gameObject().Position().XY() + Vector2{std::cos(r), std::sin(r)} * 3.0f;
    }
    // The first angle, sweeping towards the wall, whose aim meets the cell on its wall side.
    bool FindWallSideAim(GridCell* cell, bool leftWall, float& found) {
        const float centreX = Pos(cell).x;
        for (int step = 0; step < 1100; ++step) {
            const float degrees = leftWall ? 90.0f + 0.05f * static_cast<float>(step)
                                           : 90.0f - 0.05f * static_cast<float>(step);
            Aim(AtAngle(degrees));
            const float x = launcher->RaySelector()->HitPoint().x;
            if (launcher->hitTargetGridCell() == cell && (leftWall ? x < centreX : x >= centreX)) {
                found = degrees;
                return true;
            }
        }
        return false;
    }
};

TEST_P(EdgeShotTest, TheReleaseFiresAndLandsWhereHighlighted) {
    const EdgeCase& c = GetParam();
    StartBoard(c.picture);
    GridCell* edge = BoardCell(c.row, c.col);
    ASSERT_FALSE(edge->IsEmpty());
    float degrees = 0.0f;
    ASSERT_TRUE(FindWallSideAim(edge, c.leftWall, degrees)) << "no aim meets the wall side";

    GridCell* highlighted = launcher->freeTargetGridCell();
    ASSERT_NE(highlighted, nullptr) << "the line shows a hit at " << degrees << " degrees";
    EXPECT_TRUE(highlighted->TargetSelectorShown());
    EXPECT_EQ(highlighted, BoardCell(c.landRow, c.landCol)) << highlighted->ToString();
    const int id = launcher->shootBubble()->ID();

    Lift(AtAngle(degrees));
    EXPECT_EQ(win.moves, 1) << "the release fired";
    ASSERT_NE(highlighted->Mainobject(), nullptr) << "it settled in the highlighted cell";
    EXPECT_EQ(highlighted->Mainobject()->ID(), id);
}

// Row 2 spans the width; odd rows sit half a bubble in, so their edge cells keep neighbours on the
// wall side. Every shot is green and the only green is in the middle of the ceiling, so nothing bursts.
const std::vector<std::string> kCeiling = {". . .", ". .", "s s s g s s s"};
const std::vector<std::string> kTwoRows = {". . .", ". .", "s s s g s s s", " s s s s s s"};
const std::vector<std::string> kThreeRows = {". . .", ". .", "s s s g s s s", " s s s s s s",
                                             "s s s s s s s"};

INSTANTIATE_TEST_SUITE_P(
    WallSides, EdgeShotTest,
    ::testing::Values(EdgeCase{"left wall, even row", kCeiling, 2, 0, true, 3, 0},
                      EdgeCase{"right wall, even row", kCeiling, 2, 6, false, 3, 5},
                      EdgeCase{"left wall, even row lower down", kThreeRows, 4, 0, true, 5, 0},
                      EdgeCase{"right wall, even row lower down", kThreeRows, 4, 6, false, 5, 5},
                      EdgeCase{"left wall, odd row", kTwoRows, 3, 0, true, 4, 0},
                      EdgeCase{"right wall, odd row", kTwoRows, 3, 5, false, 4, 6}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace qv::launcher_test
