#pragma once
// What changed between two frames' draw lists, as a few boxes to repaint. Commands are matched in
// order (a common subsequence of equal commands); every command without a partner marks its bounds.
// Outside those boxes each pixel is covered by the same commands in the same order as before, so
// it already shows the new frame: a back end that keeps its picture between frames repaints only
// the boxes, and one that does not can still skip a frame that did not change at all.

#include <cstddef>
#include <vector>

#include "platform/draw/draw_list.h"

namespace qv {

class RepaintRegions {
public:
    // Compares the list with the previous one (everything counts as changed when asked, on the
    // first list and when the frame's size changes). Afterwards Boxes() holds what to repaint.
    void Update(const DrawList& list, bool everything = false);
    const std::vector<PixelBox>& Boxes() const { return boxes_; }
    bool Unchanged() const { return boxes_.empty(); }
    // Pixels to repaint, counted once per box.
    long long Area() const;

    // At most this many boxes; more are merged, and past this share of the frame the whole frame
    // is repainted (one large copy is cheaper than many small ones).
    static constexpr std::size_t kMaxBoxes = 12;
    static constexpr double kWholeFrameShare = 0.6;

private:
    void Mark(const PixelBox& box);

    // The previous list's commands; their pointers may dangle and are never followed.
    std::vector<DrawCommand> last_;
    PixelBox lastFrame_;
    bool first_ = true;
    std::vector<PixelBox> boxes_;
};

}  // namespace qv
