/*
 * Picks a scale, position and sprite for the current screen shape and puts them on the object.
 * OnEnable and Update both ask Changed, which compares the screen and the settings with the copies
 * Apply stored last time. Apply turns the screen size into a ratio, and InterpolateRatio blends
 * the two authored entries that fit it.
 */
#include "presentation/shell/image_ratio_behavior.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/ui_image.h"

namespace qv {

namespace {

// Not clamped: a screen beyond the authored ratios continues the trend of the nearest two.
RatioToImage Lerp(const RatioToImage& a, const RatioToImage& b, float x) {
    // Two entries with one ratio would divide by zero below, so the first of them wins.
    if (b.ratio == a.ratio) return a;
    // With ratios 1.5 and 2.0 and scales 1 and 2, x = 1.75 gives t = 0.5 and scale 1.5; x = 2.5
    // gives t = 2 and scale 3.
    const float t = (x - a.ratio) / (b.ratio - a.ratio);
    RatioToImage r;
    r.ratio = x;
    r.lScale = a.lScale + (b.lScale - a.lScale) * t;
    r.lPosition = a.lPosition + (b.lPosition - a.lPosition) * t;
    // Pictures cannot be blended, so the nearer entry's sprite is taken, and b's at the exact
    // middle.
    r.sprite = t >= 0.5f ? b.sprite : a.sprite;
    return r;
}

}  // namespace

// The list comes by value, so filtering and sorting leave the caller's order alone.
std::optional<RatioToImage> InterpolateRatio(std::vector<RatioToImage> entries, float ratio) {
    const auto bad = std::remove_if(entries.begin(), entries.end(),
                                    [](const RatioToImage& e) { return !std::isfinite(e.ratio); });
    if (bad != entries.end()) {
        Log::Warn("ImageAspectRatioBehavior: ", entries.end() - bad,
                  " entries without a usable ratio skipped");
        entries.erase(bad, entries.end());
    }
    // Stable, so of two entries with one ratio the first authored stays first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RatioToImage& a, const RatioToImage& b) { return a.ratio < b.ratio; });
    const std::size_t n = entries.size();
    if (n == 0) return std::nullopt;
    if (n == 1) return entries.front();
    if (ratio <= entries.front().ratio) return Lerp(entries[0], entries[1], ratio);
    if (ratio >= entries.back().ratio) return Lerp(entries[n - 2], entries[n - 1], ratio);
    // Stopping at n - 2 keeps entries[i + 1] inside the list.
    std::size_t i = 0;
    while (i + 2 < n && !(entries[i].ratio <= ratio && ratio < entries[i + 1].ratio)) ++i;
    return Lerp(entries[i], entries[i + 1], ratio);
}

void ImageAspectRatioBehavior::OnEnable() {
    if (Changed()) Apply();
}

void ImageAspectRatioBehavior::Update() {
    if (Changed()) Apply();
}

bool ImageAspectRatioBehavior::Changed() const {
    const Screen& s = GetRuntime().GetScreen();
    return !applied_ || s.width != lastWidth_ || s.height != lastHeight_ || ratios != lastRatios_ ||
           updateSprites != lastUpdateSprites_;
}

void ImageAspectRatioBehavior::Apply() {
    const Screen& s = GetRuntime().GetScreen();
    // The snapshot is taken before the early returns, so a minimised window or an empty list
    // counts as handled.
    applied_ = true;
    lastWidth_ = s.width;
    lastHeight_ = s.height;
    lastRatios_ = ratios;
    lastUpdateSprites_ = updateSprites;
    // A window minimised to nothing has no shape to fit.
    if (s.width <= 0 || s.height <= 0) return;
    // Cast before dividing: 1920 / 1080 in integers would give 1, not about 1.78.
    const float current = static_cast<float>(s.width) / static_cast<float>(s.height);
    const std::optional<RatioToImage> r = InterpolateRatio(ratios, current);
    if (!r) return;
    GameObject& go = gameObject();
    if (updateSprites) {
        if (UIImage* image = go.GetComponent<UIImage>()) {
            image->sprite = r->sprite;
            image->SetNativeSize();
        } else if (auto* renderer = go.GetComponent<SpriteRenderer>()) {
            renderer->sprite = r->sprite;
        }
    }
    go.SetLocalPosition(r->lPosition);
    go.SetLocalScale({r->lScale, r->lScale, r->lScale});
}

}  // namespace qv
