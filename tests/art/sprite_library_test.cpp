/*
 * Judges painted pictures by reading their pixels back, so a change of style passes as long as the
 * measured properties hold. At unpacks one pixel, and MeanNearCentre and Distance build on it to
 * compare colours between pictures and with the palette. StrongestHarmonic reduces a shape to a
 * number of points, which lets the symbols be compared with the star. Most tests make their own
 * library, and painted pictures are expected to be cached in it; the last test also covers the
 * global lookup that a library can be installed into.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/palette.h"
#include "art/sprite_library.h"
#include "platform/sprite_lookup.h"

namespace qv {
namespace {

struct Px {
    float r, g, b, a;
};
// Rows are stored one after another, with red in the lowest byte and alpha in the highest. There
// is no bounds check, so x and y must lie inside the picture.
Px At(const Sprite& s, int x, int y) {
    std::uint32_t p = s.pixels[static_cast<std::size_t>(y * s.width + x)];
    return {(p & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, ((p >> 16) & 0xFF) / 255.0f, (p >> 24) / 255.0f};
}

// Average colour of the covered pixels within `share` of the half width around the centre.
Px MeanNearCentre(const Sprite& s, float share) {
    Px m{0, 0, 0, 0};
    int n = 0;
    float rad = s.width * 0.5f * share;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            // The half pixel measures from pixel centres. In a picture 100 wide and high with
            // share 0.6, the circle has radius 30 around (50, 50), and pixel 49 lies 0.5 left of
            // the middle. Clear pixels inside the circle count too, which pulls the mean alpha
            // down.
            float dx = x + 0.5f - s.width * 0.5f, dy = y + 0.5f - s.height * 0.5f;
            if (dx * dx + dy * dy > rad * rad) continue;
            Px p = At(s, x, y);
            m.r += p.r, m.g += p.g, m.b += p.b, m.a += p.a;
            ++n;
        }
    return {m.r / n, m.g / n, m.b / n, m.a / n};
}

// Alpha is left out; black to white is the greatest distance, about 1.73.
float Distance(Px a, Px b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

TEST(SpriteLibrary, EveryNamedPictureIsPaintedWithASaneSizeAndAVisibleCentre) {
    SpriteLibrary art;
    for (const std::string& name : SpriteLibrary::KnownNames()) {
        SCOPED_TRACE(name);
        SpritePtr s = art.FindSprite(name);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->name, name);
        EXPECT_GE(s->width, 16);
        EXPECT_GE(s->height, 16);
        EXPECT_LE(s->width, 1024);
        EXPECT_LE(s->height, 1024);
        // This has to stop the test on failure, because At indexes the pixels by width and height
        // just below.
        ASSERT_EQ(s->pixels.size(), static_cast<std::size_t>(s->width * s->height));
        EXPECT_GT(At(*s, s->width / 2, s->height / 2).a, 0.02f);
        EXPECT_GT(s->pixelsPerUnit, 0.0f);
        EXPECT_EQ(art.FindSprite(name), s) << "painted once and cached";
    }
    for (const char* name : {"bubble_0", "background_3", "ceiling"}) EXPECT_TRUE(art.IsKnown(name));
}

TEST(SpriteLibrary, BubbleColoursStayApartAndFollowThePalette) {
    SpriteLibrary art;
    std::vector<Px> means;
    for (int i = 0; i < 8; ++i) {
        SpritePtr s = art.FindSprite("bubble_" + std::to_string(i));
        Px m = MeanNearCentre(*s, 0.6f);
        Color p = Palette::BubbleColor(i);
        // The tolerance leaves room for the highlight and shading, which move the mean away from
        // the flat palette colour.
        EXPECT_LT(Distance(m, {p.r, p.g, p.b, 1}), 0.3f) << "bubble_" << i;
        // A mean this high rules out a hole or a see-through patch of any real size in the ball.
        EXPECT_GT(m.a, 0.99f);
        means.push_back(m);
    }
    for (std::size_t i = 0; i < means.size(); ++i)
        for (std::size_t j = i + 1; j < means.size(); ++j)
            EXPECT_GT(Distance(means[i], means[j]), 0.12f) << "bubble_" << i << " vs bubble_" << j;
}

TEST(SpriteLibrary, BubblesAreRoundWithSoftEdgesAndAHighlight) {
    SpriteLibrary art;
    SpritePtr s = art.FindSprite("bubble_0");
    int w = s->width;
    EXPECT_LT(At(*s, 0, 0).a, 0.01f) << "corners are clear";
    // The middle row crosses the rim twice, so one softened pixel on each side gives the two
    // required.
    int partial = 0;
    for (int x = 0; x < w; ++x) {
        float a = At(*s, x, w / 2).a;
        if (a > 0.05f && a < 0.95f) ++partial;
    }
    EXPECT_GE(partial, 2) << "anti-aliased rim";
    // Upper left is lit, lower right in shade.
    Px lit = At(*s, w * 3 / 10, w * 3 / 10), shade = At(*s, w * 7 / 10, w * 7 / 10);
    // The margin of 0.5 is summed over three channels, about 0.17 for each.
    EXPECT_GT(lit.r + lit.g + lit.b, shade.r + shade.g + shade.b + 0.5f);
}

TEST(SpriteLibrary, ColourBlindSymbolsAreOffByDefaultAndDifferPerColour) {
    SpriteLibrary plain;
    SpriteLibrary symbols(ArtSettings{.colorBlindSymbols = true});
    // The result is a sum over the middle third, not a mean, so it grows with the picture's size.
    // Both pictures must have the same size, since b is read at a's coordinates.
    auto centreDiff = [](const Sprite& a, const Sprite& b) {
        float d = 0;
        for (int y = a.height / 3; y < a.height * 2 / 3; ++y)
            for (int x = a.width / 3; x < a.width * 2 / 3; ++x) {
                Px p = At(a, x, y), q = At(b, x, y);
                d += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
            }
        return d;
    };
    for (int i = 0; i < 8; ++i) {
        std::string n = "bubble_" + std::to_string(i);
        EXPECT_GT(centreDiff(*plain.FindSprite(n), *symbols.FindSprite(n)), 20.0f) << n;
    }
    // The symbol shapes themselves differ: compare the symbol layers of two colours.
    auto mask = [&](int i) {
        std::string n = "bubble_" + std::to_string(i);
        const Sprite& a = *plain.FindSprite(n);
        const Sprite& b = *symbols.FindSprite(n);
        std::vector<bool> m;
        // The mask keeps where a pixel changed, not what it changed to, so the symbol's place and
        // shape are compared rather than its colour.
        for (std::size_t k = 0; k < a.pixels.size(); ++k) m.push_back(a.pixels[k] != b.pixels[k]);
        return m;
    };
    std::vector<std::vector<bool>> masks;
    for (int i = 0; i < 8; ++i) masks.push_back(mask(i));
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j) EXPECT_NE(masks[i], masks[j]) << i << " vs " << j;

    // This library has already painted and cached bubble_3 without a symbol, so the check fails if
    // the switch leaves old pictures in the cache.
    plain.SetColorBlindSymbols(true);
    EXPECT_EQ(plain.FindSprite("bubble_3")->pixels, symbols.FindSprite("bubble_3")->pixels);
}

// The outline of a shape as its distance from its middle around the full turn, taken apart into
// harmonics: a shape with n points has its strongest harmonic at n (a five-pointed star at 5, a
// triangle at 3, a cross at 4, a lopsided moon at 1). Amplitudes are shares of the mean distance.
struct OutlineHarmonic {
    // Stays 0 when the shape has no pixels or no reach from its middle.
    int points = 0;
    float amplitude = 0.0f;
};
template <class Inside>
OutlineHarmonic StrongestHarmonic(int w, int h, Inside inside) {
    // Rays start from the shape's own centre of mass, since an off-centre start would itself add a
    // strong first harmonic.
    double cx = 0, cy = 0;
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x, y)) cx += x, cy += y, ++n;
    if (n == 0) return {};
    cx /= n, cy /= n;
    // The rays are 2 degrees apart. A shape with more than 8 points cannot be reported as such.
    constexpr int kRays = 180, kHarmonics = 8;
    std::vector<double> reach(kRays, 0.0);
    double mean = 0;
    for (int k = 0; k < kRays; ++k) {
        const double a = 2.0 * 3.14159265358979 * k / kRays;
        for (double r = 0; r < w; r += 0.25) {
            const int x = static_cast<int>(std::lround(cx + r * std::cos(a)));
            const int y = static_cast<int>(std::lround(cy + r * std::sin(a)));
            if (x < 0 || y < 0 || x >= w || y >= h) break;
            // The last hit along the ray wins, so gaps are stepped over: a ray inside the shape
            // from 0 to 3 and again from 5 to 6 has a reach of about 6.
            if (inside(x, y)) reach[static_cast<std::size_t>(k)] = r;
        }
        mean += reach[static_cast<std::size_t>(k)] / kRays;
    }
    OutlineHarmonic best;
    for (int m = 1; m <= kHarmonics && mean > 0; ++m) {
        double re = 0, im = 0;
        for (int k = 0; k < kRays; ++k) {
            const double a = 2.0 * 3.14159265358979 * k / kRays;
            re += reach[static_cast<std::size_t>(k)] * std::cos(m * a) / kRays;
            im += reach[static_cast<std::size_t>(k)] * std::sin(m * a) / kRays;
        }
        // The factor 2 restores the height of the wave: a reach of 10 + 2cos(5a) gives re = 1 and
        // im = 0 at m = 5, so amp = 2 * 1 / 10 = 0.2. Combining both parts with hypot makes the
        // result independent of how the shape is turned.
        const auto amp = static_cast<float>(2.0 * std::hypot(re, im) / mean);
        if (amp > best.amplitude) best = {m, amp};
    }
    return best;
}

// Stars on bubbles are the collectibles; a colour symbol shaped like one would send players after
// the wrong bubbles.
TEST(SpriteLibrary, NoColourSymbolLooksLikeTheStarCollectible) {
    SpriteLibrary plain;
    SpriteLibrary symbols(ArtSettings{.colorBlindSymbols = true});
    const Sprite& star = *plain.FindSprite("overlay_star");
    const OutlineHarmonic starOutline =
        StrongestHarmonic(star.width, star.height, [&](int x, int y) { return At(star, x, y).a > 0.8f; });
    // Without this control, a measure that could not find five points would let every symbol pass
    // below.
    ASSERT_EQ(starOutline.points, 5) << "the measure sees the collectible's five points";
    for (int i = 0; i < static_cast<int>(Palette::kBubbleColors.size()); ++i) {
        const std::string n = "bubble_" + std::to_string(i);
        const Sprite& a = *plain.FindSprite(n);
        const Sprite& b = *symbols.FindSprite(n);
        // The symbol is isolated as the pixels that differ between the two libraries; the
        // threshold drops faint differences.
        const OutlineHarmonic outline = StrongestHarmonic(a.width, a.height, [&](int x, int y) {
            Px p = At(a, x, y), q = At(b, x, y);
            return std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.3f;
        });
        // Even a nearly round shape has some strongest harmonic, so five points count only when
        // they stand out. With a mean reach of 20 pixels, a wave of 1 pixel or less is ignored.
        EXPECT_FALSE(outline.points == 5 && outline.amplitude > 0.05f) << Palette::BubbleColorName(i);
    }
}

TEST(SpriteLibrary, StagesAndBackgroundsAreDistinctPictures) {
    SpriteLibrary art;
    EXPECT_NE(art.FindSprite("ice")->pixels, art.FindSprite("ice_1")->pixels);
    EXPECT_NE(art.FindSprite("ice_1")->pixels, art.FindSprite("ice_2")->pixels);
    for (int i = 0; i < 4; ++i) {
        SpritePtr bg = art.FindSprite("background_" + std::to_string(i));
        for (std::uint32_t p : bg->pixels) ASSERT_EQ(p >> 24, 0xFFu) << "backgrounds are opaque";
        float lo = 1, hi = 0;
        for (int y = 0; y < bg->height; ++y) {
            // One column down the middle is enough for a vertical gradient. The luma weights add
            // up to 1, so luma stays between 0 and 1.
            Px p = At(*bg, bg->width / 2, y);
            float luma = 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b;
            lo = std::min(lo, luma), hi = std::max(hi, luma);
        }
        EXPECT_GT(hi - lo, 0.15f) << "a gradient, not a flat colour";
        // Comparing with the earlier backgrounds only still covers each pair once.
        for (int j = 0; j < i; ++j)
            EXPECT_GT(Distance(MeanNearCentre(*bg, 1.0f),
                               MeanNearCentre(*art.FindSprite("background_" + std::to_string(j)), 1.0f)),
                      0.05f);
    }
}

TEST(SpriteLibrary, UnknownNamesGetAVisibleMissingMark) {
    SpriteLibrary art;
    EXPECT_FALSE(art.IsKnown("bubble_8"));
    // The names cover a number just past the last bubble, a missing number, a letter in its place
    // and an empty name.
    for (const char* name : {"no_such_picture", "bubble_8", "bubble_", "bubble_x", ""}) {
        SCOPED_TRACE(name);
        SpritePtr s = art.FindSprite(name);
        ASSERT_TRUE(s);
        bool magenta = false;
        // One nearly opaque pixel of full red and blue without green is enough.
        for (std::uint32_t p : s->pixels) magenta |= (p & 0xFFFFFFu) == 0xFF00FFu && (p >> 24) > 200;
        EXPECT_TRUE(magenta);
        // The mark is cached per name like a real picture.
        EXPECT_EQ(art.FindSprite(name), s);
    }
}

TEST(SpriteLibrary, InstalledLibraryAnswersTheRuntimeLookupWhileItLives) {
    // This needs a process in which no other library is still installed.
    EXPECT_EQ(LookupSprite("bubble_2"), nullptr);
    {
        SpriteLibrary art;
        art.Install();
        // Equal pointers show that the lookup hands out the library's cached picture, not a second
        // painting.
        EXPECT_EQ(LookupSprite("bubble_2"), art.FindSprite("bubble_2"));
    }
    EXPECT_EQ(LookupSprite("bubble_2"), nullptr) << "no provider left pointing at a destroyed library";
}

}  // namespace
}  // namespace qv
