#pragma once
// Sprites are pictures made by the game's art code: RGBA pixels with a pivot and a pixels-per-unit
// scale. Back ends upload them on first use; the headless back end never looks at the pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace qv {

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // RGBA8 packed as 0xAABBGGRR (little-endian RGBA bytes)
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};  // in 0..1 of the picture
    std::uint64_t id = NextId();

    Vector2 SizeInUnits() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }

private:
    static std::uint64_t NextId() {
        static std::uint64_t counter = 0;
        return ++counter;
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace qv
