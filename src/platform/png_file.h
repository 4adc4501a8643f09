#pragma once
// Writes RGBA pictures as PNG files without any image library, so the headless build and the
// build tools can save pictures too. The data is stored, not compressed: icons and test images
// are small.

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// `pixels` are rows from the top, packed 0xAABBGGRR like Sprite pixels. False with a message
// naming the file when it cannot be written.
bool WritePngFile(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
                  std::string& error);

}  // namespace qv
