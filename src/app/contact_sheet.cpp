/*
 * Builds one large opaque picture divided into a grid of equal tiles. The constructor fixes the
 * grid and paints the backdrop. Place then averages a source picture down into one tile, and Label
 * stamps a number over the tile's corner through Fill, which blends and clips. Place overwrites
 * the pixels it covers, so a tile's Label has to come after its Place. Both find a tile by the
 * same index arithmetic, counting from zero along each row.
 */
#include "app/contact_sheet.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

constexpr std::uint32_t kBackdrop = 0xFF201814u;
constexpr std::uint32_t kPlate = 0xD0100C0Au;
constexpr std::uint32_t kInk = 0xFFFFFFFFu;

// Digits of three by five dots, rows from the top.
constexpr const char* kDigits[10] = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001010010010", "111101111101111", "111101111001111"};

// The shifts 0, 8 and 16 pick red, green and blue from the 0xAABBGGRR packing.
std::uint32_t Channel(std::uint32_t p, int shift) {
    return (p >> shift) & 0xFFu;
}

}  // namespace

ContactSheet::ContactSheet(int count, int columns, int tileWidth, int tileHeight)
    : columns_(std::max(1, columns)),
      tileWidth_(std::max(1, tileWidth)),
      tileHeight_(std::max(1, tileHeight)),
      gap_(4) {
    // Rounds up, so a part-filled last row still gets its height: 10 tiles in 4 columns give (10 +
    // 3) / 4 = 3 rows.
    const int rows = (std::max(1, count) + columns_ - 1) / columns_;
    // One gap leads and one follows each tile: 4 columns of 100 pixels are 4 + 4 * 104 = 420 wide.
    width_ = gap_ + columns_ * (tileWidth_ + gap_);
    height_ = gap_ + rows * (tileHeight_ + gap_);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kBackdrop);
}

void ContactSheet::Fill(int x, int y, int w, int h, std::uint32_t colour) {
    const std::uint32_t a = colour >> 24;
    for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) {
            std::uint32_t& p = pixels_[static_cast<std::size_t>(j) * static_cast<std::size_t>(width_) +
                                       static_cast<std::size_t>(i)];
            std::uint32_t out = 0xFF000000u;
            for (int shift : {0, 8, 16}) {
                // Weights the new colour by its alpha and the old pixel by the rest. The plate's
                // red 10 at alpha 208 over the backdrop's 20 gives (2080 + 940) / 255 = 11.
                const std::uint32_t c = (Channel(colour, shift) * a + Channel(p, shift) * (255 - a)) / 255;
                out |= c << shift;
            }
            p = out;
        }
}

void ContactSheet::Place(int index, int width, int height, const std::vector<std::uint32_t>& pixels) {
    if (index < 0 || width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    const int x0 = gap_ + (index % columns_) * (tileWidth_ + gap_);
    const int y0 = gap_ + (index / columns_) * (tileHeight_ + gap_);
    // Drops an index below the last row, which would write past the buffer; spare cells within
    // that row are accepted.
    if (y0 + tileHeight_ > height_) return;
    // The picture fits the tile whole; the tile's spare strip stays dark.
    const double scale =
        std::min(static_cast<double>(tileWidth_) / width, static_cast<double>(tileHeight_) / height);
    // At least one pixel each way, or a very long, thin picture would round down to nothing and
    // divide by zero below.
    const int w = std::max(1, static_cast<int>(width * scale)),
              h = std::max(1, static_cast<int>(height * scale));
    const int ox = x0 + (tileWidth_ - w) / 2, oy = y0 + (tileHeight_ - h) / 2;
    for (int ty = 0; ty < h; ++ty) {
        // Source rows for this tile row: shrinking 10 rows to 4 takes 0-1, 2-4, 5-6 and 7-9, with
        // no row skipped or shared. When enlarging, the range could be empty, so it is widened to
        // one row.
        const int sy0 = ty * height / h, sy1 = std::max(sy0 + 1, (ty + 1) * height / h);
        for (int tx = 0; tx < w; ++tx) {
            const int sx0 = tx * width / w, sx1 = std::max(sx0 + 1, (tx + 1) * width / w);
            std::uint64_t sum[3] = {0, 0, 0};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const std::uint32_t p =
                        pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(sx)];
                    sum[0] += Channel(p, 0), sum[1] += Channel(p, 8), sum[2] += Channel(p, 16);
                }
            const auto n = static_cast<std::uint64_t>((sy1 - sy0) * (sx1 - sx0));
            pixels_[static_cast<std::size_t>(oy + ty) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(ox + tx)] =
                0xFF000000u | static_cast<std::uint32_t>(sum[0] / n) |
                static_cast<std::uint32_t>(sum[1] / n) << 8 | static_cast<std::uint32_t>(sum[2] / n) << 16;
        }
    }
}

void ContactSheet::Label(int index, int number) {
    if (index < 0) return;
    const std::string text = std::to_string(number);
    constexpr int dot = 3;
    const int x0 = gap_ + (index % columns_) * (tileWidth_ + gap_) + 3;
    const int y0 = gap_ + (index / columns_) * (tileHeight_ + gap_) + 3;
    // Each digit takes three dots and a blank one, plus a leading margin: two digits need 2 * 12 +
    // 3 = 27 pixels.
    const int w = static_cast<int>(text.size()) * 4 * dot + dot;
    Fill(x0, y0, w, 7 * dot, kPlate);
    for (std::size_t d = 0; d < text.size(); ++d) {
        const char* glyph = kDigits[text[d] - '0'];
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (glyph[r * 3 + c] == '1')
                    Fill(x0 + dot + static_cast<int>(d) * 4 * dot + c * dot, y0 + dot + r * dot, dot, dot,
                         kInk);
    }
}

}  // namespace qv
