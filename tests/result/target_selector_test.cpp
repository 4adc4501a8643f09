/*
 * Checks the marker a grid cell shows over its bubble, in a fading and a plain form. Each test
 * builds a one-row board through the fixture, puts a marker on a cell from a template, finds it
 * among the cell's children, and reads the bubble's alpha and the marker's own renderer. Removal
 * is tried as well, also where the bubble is absent.
 */
#include <gtest/gtest.h>

#include "levelplay/grid/grid_cell.h"
#include "levelplay/result/target_selector.h"
#include "platform/sprite_renderer.h"
#include "result_fixture.h"

namespace qv::testing_result {
namespace {

using TargetSelectorTest = ResultFixture;

// Call it only on a cell that still holds its bubble, since the alpha is read through the main
// object.
float BubbleAlpha(GridCell* cell) {
    return cell->Mainobject()->SRenderer()->color.a;
}

TEST_F(TargetSelectorTest, FadingMarkerDimsTheBubbleAndHidesItselfUntilRemoved) {
    StartLevel(Moves(kPopAll, 0, 10), {"g b y"});
    GridCell* cell = Cell(0, 1);
    cell->ShowTargetSelector(true, TargetSelector::MakeTemplate("marker", "target_selector", true));
    auto* marker = cell->gameObject().GetComponentInChildren<TargetSelector>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Cell(), cell);
    EXPECT_EQ(marker->Bubble(), cell->Mainobject());
    EXPECT_FLOAT_EQ(BubbleAlpha(cell), TargetSelector::kFadedAlpha);
    ASSERT_NE(marker->spriteRenderer, nullptr);
    EXPECT_FALSE(marker->spriteRenderer->Enabled());

    // Hiding needs no real template, and it brings the alpha back to 1.
    cell->ShowTargetSelector(false, {});
    EXPECT_FLOAT_EQ(BubbleAlpha(cell), 1.0f);
}

TEST_F(TargetSelectorTest, PlainMarkerShowsItselfAndLeavesTheBubbleAlone) {
    StartLevel(Moves(kPopAll, 0, 10), {"g b y"});
    GridCell* cell = Cell(0, 0);
    cell->ShowTargetSelector(true, TargetSelector::MakeTemplate("marker", "target_selector", false));
    auto* marker = cell->gameObject().GetComponentInChildren<TargetSelector>();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->spriteRenderer->Enabled());
    EXPECT_FLOAT_EQ(BubbleAlpha(cell), 1.0f);

    // A marker in an empty cell, and one whose bubble went first, change nothing and do not fail.
    GridCell* empty = Cell(1, 0);
    // The picture draws only row 0, so row 1 has no bubble for the marker to find.
    empty->ShowTargetSelector(true, TargetSelector::MakeTemplate("marker", "target_selector", true));
    EXPECT_EQ(empty->gameObject().GetComponentInChildren<TargetSelector>()->Bubble(), nullptr);
    GridCell* faded = Cell(0, 2);
    faded->ShowTargetSelector(true, TargetSelector::MakeTemplate("marker", "target_selector", true));
    // The bubble goes before its marker, so the removal that follows has no alpha left to restore.
    faded->DestroyGridObjects();
    faded->ShowTargetSelector(false, {});
    empty->ShowTargetSelector(false, {});
}

}  // namespace
}  // namespace qv::testing_result
