// Scrolling the grid into view.

#include "grid_fixture.h"

namespace qv::test {
namespace {

std::vector<std::string> FullRows(int from, int to, int horSize) {
    std::vector<std::string> rows;
    for (int k = 0; k <= to; ++k) {
        std::string line;
        for (int c = 0; c < horSize - (k % 2); ++c) line += (k >= from ? "r " : ". ");
        rows.push_back(line);
    }
    return rows;
}

struct ScrollCase {
    const char* name;
    int vertSize;
    int lastFilledRow;
    int expectedAnchor;
};

TEST_F(GridTest, MoveToVisibleBringsTheAnchorRowUnderTheTopEdge) {
    const ScrollCase cases[] = {
        // The first empty row is 14: the eleven rows above it are in view, row 3 on top.
        {"first empty row rule", 16, 13, 3},
        // No empty row from row 2 on: the last-row rule, count - 12.
        {"last row rule", 17, 16, 5},
        // Few bubbles: the anchor would be negative, row 0 stays on top.
        {"few bubbles", 8, 3, 0},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        container->SetPosition({});
        MatchGrid& g = Build(c.vertSize, 5, FullRows(2, c.lastFilledRow, 5));
        bool done = false;
        g.MoveToVisible([&] { done = true; });
        EXPECT_FALSE(done);
        ASSERT_TRUE(RunUntil([&] { return done; }, 60));
        EXPECT_NEAR(container->Position().y, g.yStep * static_cast<float>(c.expectedAnchor), 1e-4f);
        GridCell* anchor = (*g.GetRow(c.expectedAnchor))[0];
        EXPECT_NEAR(anchor->gameObject().Position().y, g.yStart, 1e-4f);
        g.DestroyGrid();
    }
}

TEST_F(GridTest, MoveStepRefusesToScrollPastTheEnds) {
    MatchGrid& g = Build(8, 5, FullRows(2, 4, 5));
    int calls = 0;
    // Row 0 is at the top already: no step down, and the completion is not called.
    g.MoveStep(false, 0.1f, [&] { ++calls; });
    RunFrames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(container->Position().y, 0.0f);
    g.MoveStep(true, 0.1f, [&] { ++calls; });
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }, 30));
    EXPECT_NEAR(container->Position().y, g.yStep, 1e-5f);
    g.MoveStep(false, 0.1f, [&] { ++calls; });
    ASSERT_TRUE(RunUntil([&] { return calls == 2; }, 30));
    EXPECT_NEAR(container->Position().y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace qv::test
