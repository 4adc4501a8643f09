// The contact sheet shrinks each picture into its tile, averaging what a tile pixel covers, and
// numbers the tile in its corner.

#include <gtest/gtest.h>

#include "app/contact_sheet.h"

namespace qv {
namespace {

constexpr std::uint32_t kRed = 0xFF0000FFu, kBlue = 0xFFFF0000u;

TEST(ContactSheet, ShrinksAPictureIntoItsTileAndLeavesTheOthers) {
    ContactSheet sheet(3, 2, 4, 2);
    EXPECT_EQ(sheet.Width(), 4 + 2 * (4 + 4));
    EXPECT_EQ(sheet.Height(), 4 + 2 * (2 + 4));
    const std::uint32_t backdrop = sheet.Pixels()[0];
    // 8 × 4: the left half red, the right half blue.
    std::vector<std::uint32_t> picture(32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) picture[static_cast<std::size_t>(y * 8 + x)] = x < 4 ? kRed : kBlue;
    sheet.Place(1, 8, 4, picture);
    auto at = [&](int x, int y) { return sheet.Pixels()[static_cast<std::size_t>(y * sheet.Width() + x)]; };
    // Tile 1 starts after the gap, tile 0 and the gap.
    const int x0 = 4 + 4 + 4, y0 = 4;
    EXPECT_EQ(at(x0, y0), kRed);
    EXPECT_EQ(at(x0 + 1, y0 + 1), kRed);
    EXPECT_EQ(at(x0 + 2, y0), kBlue);
    EXPECT_EQ(at(x0 + 3, y0 + 1), kBlue);
    EXPECT_EQ(at(4, 4), backdrop) << "tile 0 untouched";

    // Red and blue columns by turns, four times too wide: each tile pixel is their average.
    std::vector<std::uint32_t> stripes(16 * 4);
    for (std::size_t i = 0; i < stripes.size(); ++i) stripes[i] = i % 2 ? kBlue : kRed;
    sheet.Place(2, 16, 4, stripes);
    const std::uint32_t mixed = at(4, 4 + 2 + 4);
    EXPECT_EQ(mixed & 0xFFu, 0x7Fu);
    EXPECT_EQ((mixed >> 16) & 0xFFu, 0x7Fu);
}

TEST(ContactSheet, NumbersATileInItsCorner) {
    ContactSheet sheet(1, 1, 60, 40);
    const std::vector<std::uint32_t> before = sheet.Pixels();
    sheet.Label(0, 128);
    int changed = 0, white = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        changed += sheet.Pixels()[i] != before[i];
        white += sheet.Pixels()[i] == 0xFFFFFFFFu;
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(changed, white) << "the digits sit on a plate";
    // Only the corner is touched.
    EXPECT_EQ(sheet.Pixels()[static_cast<std::size_t>(sheet.Width() * 40)],
              before[static_cast<std::size_t>(sheet.Width() * 40)]);
}

}  // namespace
}  // namespace qv
