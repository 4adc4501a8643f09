#include "platform/draw/repaint_regions.h"

#include <limits>

namespace qv {

namespace {
// How far ahead a command's partner is looked for: an insertion or removal of up to this many
// commands is matched across; anything longer repaints both sides, which is only slower.
constexpr std::size_t kLookAhead = 16;
}  // namespace

long long RepaintRegions::Area() const {
    long long a = 0;
    for (const PixelBox& b : boxes_) a += b.Area();
    return a;
}

void RepaintRegions::Mark(const PixelBox& box) {
    PixelBox b = box;
    if (b.Empty()) return;
    // Swallow every box this one overlaps, growing it, until it overlaps none.
    for (std::size_t k = 0; k < boxes_.size();) {
        if (boxes_[k].Overlaps(b)) {
            b = PixelBox::Union(boxes_[k], b);
            boxes_[k] = boxes_.back();
            boxes_.pop_back();
            k = 0;
        } else {
            ++k;
        }
    }
    if (boxes_.size() < kMaxBoxes) {
        boxes_.push_back(b);
        return;
    }
    // Full: join the box that grows least, and let the result swallow what it now overlaps.
    std::size_t best = 0;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        const long long g = PixelBox::Union(boxes_[k], b).Area() - boxes_[k].Area();
        if (g < bestGrowth) bestGrowth = g, best = k;
    }
    const PixelBox joined = PixelBox::Union(boxes_[best], b);
    boxes_[best] = boxes_.back();
    boxes_.pop_back();
    Mark(joined);
}

void RepaintRegions::Update(const DrawList& list, bool everything) {
    boxes_.clear();
    const auto& now = list.Commands();
    if (everything || first_ || !(list.frame == lastFrame_)) {
        if (!list.frame.Empty()) boxes_.push_back(list.frame);
    } else {
        std::size_t i = 0, j = 0;
        while (i < now.size() && j < last_.size()) {
            if (now[i].SameAs(last_[j])) {
                ++i, ++j;
                continue;
            }
            // The nearest partner ahead on either side; what lies before it has none.
            std::size_t ahead = 1;
            for (; ahead <= kLookAhead; ++ahead) {
                if (j + ahead < last_.size() && now[i].SameAs(last_[j + ahead])) {
                    for (std::size_t k = j; k < j + ahead; ++k) Mark(last_[k].bounds);
                    j += ahead;
                    break;
                }
                if (i + ahead < now.size() && now[i + ahead].SameAs(last_[j])) {
                    for (std::size_t k = i; k < i + ahead; ++k) Mark(now[k].bounds);
                    i += ahead;
                    break;
                }
            }
            if (ahead > kLookAhead) {
                Mark(now[i++].bounds);
                Mark(last_[j++].bounds);
            }
        }
        for (; i < now.size(); ++i) Mark(now[i].bounds);
        for (; j < last_.size(); ++j) Mark(last_[j].bounds);
        if (static_cast<double>(Area()) > kWholeFrameShare * static_cast<double>(list.frame.Area())) {
            boxes_.clear();
            boxes_.push_back(list.frame);
        }
    }
    last_.assign(now.begin(), now.end());
    lastFrame_ = list.frame;
    first_ = false;
}

}  // namespace qv
