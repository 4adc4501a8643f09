/*
 * Splits a text into lines that fit a width, and measures text by fixed character proportions so
 * that layout can run without a font. BreakLines cuts at newlines first, then fills each paragraph
 * greedily, asking the metrics it is given for the width of the whole candidate line instead of
 * adding up word widths. The lines are written over the strings already in the output list, and
 * what is left over is cut off at the end.
 */
#include "platform/draw/text_layout.h"

#include <cmath>

#include "platform/draw/text_metrics.h"

namespace qv {

// Width comes from the longest line, height from the number of lines, and an empty text still has
// the height of one. "ab\nc" at size 20, not bold: 0.55 * 40 = 22 wide, 1.17 * 40 = 46.8, so 47
// high.
TextSize FixedTextMetrics::Measure(std::string_view text, int pixelSize, bool bold) {
    int longest = 0, chars = 0, lines = 1;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            chars = 0;
        } else if ((c & 0xC0) != 0x80) {  // one per UTF-8 character, not per byte
            longest = std::max(longest, ++chars);
        }
    }
    const float share = bold ? 0.6f : 0.55f;
    return {static_cast<int>(std::lround(share * static_cast<float>(pixelSize * longest))),
            static_cast<int>(std::lround(1.17f * static_cast<float>(pixelSize * lines)))};
}

namespace {
// Overwrites the next existing string, so its memory can be reused, and grows the list only when
// none is left.
void Push(std::vector<std::string>& lines, std::size_t& used, std::string_view text) {
    if (used == lines.size()) lines.emplace_back();
    lines[used++].assign(text);
}
}  // namespace

void BreakLines(std::string_view text, const TextLayoutRequest& request, TextMetrics& metrics,
                std::vector<std::string>& lines) {
    std::size_t used = 0;
    auto fits = [&](std::string_view s) {
        return static_cast<float>(metrics.Measure(s, request.pixelSize, request.bold).width) <= request.width;
    };
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find('\n', from);
        const std::string_view paragraph =
            text.substr(from, at == std::string_view::npos ? text.npos : at - from);
        if (!request.wrap || paragraph.empty() || fits(paragraph)) {
            Push(lines, used, paragraph);
        } else {
            // The line so far is always a prefix of the paragraph: [lineStart, lineEnd).
            std::size_t lineStart = 0, lineEnd = std::string_view::npos;
            std::size_t start = 0;
            // The bound is inclusive so that a paragraph ending in a space still yields its last,
            // empty word.
            while (start <= paragraph.size()) {
                std::size_t end = paragraph.find(' ', start);
                if (end == std::string_view::npos) end = paragraph.size();
                // The first word of a paragraph is taken without measuring, so a line is never
                // pushed before it has a word, even one too wide.
                if (lineEnd == std::string_view::npos || lineEnd == lineStart) {
                    lineEnd = end;
                } else if (fits(paragraph.substr(lineStart, end - lineStart))) {
                    lineEnd = end;
                } else {
                    // The space at the break goes to neither line. If five characters fit, "aa bb
                    // cc" gives [0, 5) here and the next line starts at 6.
                    Push(lines, used, paragraph.substr(lineStart, lineEnd - lineStart));
                    lineStart = start;
                    lineEnd = end;
                }
                start = end + 1;
            }
            Push(lines, used, paragraph.substr(lineStart, lineEnd - lineStart));
        }
        if (at == std::string_view::npos) break;
        // After a final newline this equals the text's length, which gives one more, empty line.
        from = at + 1;
    }
    lines.resize(used);
}

}  // namespace qv
