#pragma once
// Breaks a text into lines: at every '\n', and when wrapping, between words where a line would be
// wider than the box (greedy; a word wider than the box gets a line of its own).

#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/text_metrics.h"

namespace qv {

struct TextLayoutRequest {
    int pixelSize = 0;
    bool bold = false;
    bool wrap = true;
    float width = 0.0f;  // pixels
};

// Fills lines (cleared first; its strings keep their memory for the next call).
void BreakLines(std::string_view text, const TextLayoutRequest& request, TextMetrics& metrics,
                std::vector<std::string>& lines);

}  // namespace qv
