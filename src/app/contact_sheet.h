#pragma once
// A contact sheet: many pictures shrunk into tiles of one large picture, in rows, each tile
// numbered in its corner. The level sheet lays every level's first frame out on one.

#include <cstdint>
#include <vector>

namespace qv {

class ContactSheet {
public:
    // `count` tiles of tileWidth × tileHeight pixels, `columns` to a row, with a gap between.
    ContactSheet(int count, int columns, int tileWidth, int tileHeight);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Rows from the top, packed 0xAABBGGRR.
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

    // Shrinks the picture (same packing) into tile `index`, keeping its aspect, each tile pixel the
    // average of the pixels it covers.
    void Place(int index, int width, int height, const std::vector<std::uint32_t>& pixels);
    // Writes the number into the tile's top-left corner, light on a dark plate.
    void Label(int index, int number);

private:
    void Fill(int x, int y, int w, int h, std::uint32_t colour);
    int columns_, tileWidth_, tileHeight_, gap_;
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace qv
