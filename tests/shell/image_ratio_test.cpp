// Backgrounds fitted to the screen's shape: interpolation between authored ratios and the object
// it is applied to.

#include <gtest/gtest.h>

#include <memory>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "presentation/shell/image_ratio_behavior.h"

namespace qv {
namespace {

// The checks compare pictures as shared pointers, so two sprites are equal only when they are the
// same object; the name and the size play no part.
SpritePtr MakeSprite(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->width = s->height = 4;
    return s;
}

// Globals in one source file are built from top to bottom, and the entries below copy these
// pointers, so the sprites have to be declared first.
const SpritePtr kNarrow = MakeSprite("narrow");
const SpritePtr kWide = MakeSprite("wide");
const SpritePtr kWider = MakeSprite("wider");

// The ratios lie a quarter apart and are exact in binary, so the fraction between two neighbours
// is (ratio - lower) / 0.25 and the expected values can be worked out by hand.
const RatioToImage kA{0.5f, 1.0f, {0.0f, 0.0f, 0.0f}, kNarrow};
const RatioToImage kB{0.75f, 2.0f, {10.0f, -5.0f, 1.0f}, kWide};
const RatioToImage kC{1.0f, 4.0f, {20.0f, 0.0f, 0.0f}, kWider};

struct Case {
    const char* what;
    std::vector<RatioToImage> entries;
    float ratio;
    float scale;
    Vector3 position;
    SpritePtr sprite;
};

// At 0.6 the fraction from kA to kB is 0.1 / 0.25 = 0.4, so the scale is 1 + 0.4 * 1 = 1.4.
// Outside the entries the same line continues: 1.25 gives fraction 2 from kB to kC and scale 2 + 2
// * 2 = 6, while 0.25 gives -1 and scale 0. Exactly one half counts for the second picture, as
// 0.875 shows. Two entries of one ratio leave no distance to divide by, hence the first alone.
TEST(InterpolateRatio, FollowsTheNeighbouringEntriesAndContinuesBeyondThem) {
    const Case cases[] = {
        {"40 % of the way from the first", {kA, kB}, 0.6f, 1.4f, {4.0f, -2.0f, 0.4f}, kNarrow},
        {"the order of authoring does not matter", {kB, kA}, 0.6f, 1.4f, {4.0f, -2.0f, 0.4f}, kNarrow},
        {"past half takes the second picture", {kA, kB}, 0.65f, 1.6f, {6.0f, -3.0f, 0.6f}, kWide},
        {"below the smallest extrapolates", {kA, kB}, 0.25f, 0.0f, {-10.0f, 5.0f, -1.0f}, kNarrow},
        {"above the largest uses the last two", {kA, kB, kC}, 1.25f, 6.0f, {30.0f, 5.0f, -1.0f}, kWider},
        {"in between uses the pair around it", {kC, kA, kB}, 0.875f, 3.0f, {15.0f, -2.5f, 0.5f}, kWider},
        {"exactly on an entry", {kA, kB, kC}, 0.75f, 2.0f, {10.0f, -5.0f, 1.0f}, kWide},
        {"one entry is used as it is", {kB}, 0.3f, 2.0f, {10.0f, -5.0f, 1.0f}, kWide},
        {"two of one ratio give the first",
         {kB, RatioToImage{0.75f, 9.0f, {}, kNarrow}},
         0.6f,
         2.0f,
         {10.0f, -5.0f, 1.0f},
         kWide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = InterpolateRatio(c.entries, c.ratio);
        // The assertion ends the test on an empty result, because the checks below dereference it.
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(r->lScale, c.scale, 1e-5f);
        EXPECT_NEAR(r->lPosition.x, c.position.x, 1e-4f);
        EXPECT_NEAR(r->lPosition.y, c.position.y, 1e-4f);
        EXPECT_NEAR(r->lPosition.z, c.position.z, 1e-4f);
        EXPECT_EQ(r->sprite, c.sprite);
    }
}

TEST(InterpolateRatio, NothingWithoutUsableEntries) {
    EXPECT_FALSE(InterpolateRatio({}, 0.6f).has_value());
    ::testing::internal::CaptureStderr();
    // NaN compares false with every number, so such an entry has no place in the order. With it
    // gone, kB is the single entry and its scale of 2 is used unchanged.
    const auto r = InterpolateRatio({RatioToImage{std::nanf(""), 3.0f, {}, nullptr}, kB}, 0.6f);
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(r.has_value());
    EXPECT_FLOAT_EQ(r->lScale, 2.0f) << "the entry without a ratio is left out";
}

TEST(ImageAspectRatioBehavior, FitsItsObjectToTheScreenAndFollowsAResize) {
    Runtime rt;
    rt.GetScreen().width = 540;
    rt.GetScreen().height = 900;  // 0.6
    GameObject& bg = rt.CreateObject("Background");
    auto* renderer = bg.AddComponent<SpriteRenderer>();
    auto* fit = bg.AddComponent<ImageAspectRatioBehavior>();
    fit->ratios = {kA, kB};
    rt.Step(0.02f);
    EXPECT_NEAR(bg.LocalScale().x, 1.4f, 1e-5f);
    EXPECT_NEAR(bg.LocalScale().z, 1.4f, 1e-5f);
    EXPECT_NEAR(bg.LocalPosition().x, 4.0f, 1e-4f);
    EXPECT_EQ(renderer->sprite, nullptr) << "pictures are left alone unless asked for";

    fit->updateSprites = true;
    // 540 / 720 lands exactly on kB, so the scale becomes 2 and, with pictures now asked for, the
    // renderer receives kWide.
    rt.GetScreen().height = 720;  // 0.75
    rt.Step(0.02f);
    EXPECT_NEAR(bg.LocalScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(renderer->sprite, kWide);

    // Moved by something else, it stays put while nothing it depends on changes.
    bg.SetLocalPosition({99.0f, 0.0f, 0.0f});
    // Another fit in this frame would put x back to 10, the position of kB.
    rt.Step(0.02f);
    EXPECT_FLOAT_EQ(bg.LocalPosition().x, 99.0f);
}

}  // namespace
}  // namespace qv
