#pragma once
// The size of a rendered text, which laying out texts needs: the window back end measures with its
// font, the headless back end with fixed metrics, so layout runs the same way in tests.

#include <string_view>

namespace qv {

struct TextSize {
    int width = 0;
    int height = 0;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Pixel size of the text drawn at this font size; lines split at '\n' stack, centred.
    virtual TextSize Measure(std::string_view text, int pixelSize, bool bold) = 0;
};

// Every character 0.55 of the font size wide (bold 0.6), a line 1.17 of it high: close to the
// game's font, and the same on every machine.
class FixedTextMetrics final : public TextMetrics {
public:
    TextSize Measure(std::string_view text, int pixelSize, bool bold) override;
};

}  // namespace qv
