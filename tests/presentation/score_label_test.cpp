// The floating score text: readable size whatever the bubble's scale, above the bursts, fading out.

#include "levelplay/objects/score_label.h"

#include <gtest/gtest.h>

#include "levelplay/board/game_enums.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/text_renderer.h"

namespace qv {
namespace {

TEST(ScoreLabelTextTest, DrawsAFixedHeightAboveTheBurstsAndFadesUntilRemoved) {
    Runtime rt;
    for (const float scale : {1.0f, 0.45f}) {
        SCOPED_TRACE(scale);
        ScoreLabel* label = ScoreLabel::CreateFlyer("", 25, {1.0f, 2.0f, 0.0f}, {scale, scale, 1.0f});
        TextRenderer* text = label->gameObject().GetComponent<TextRenderer>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "25");
        EXPECT_TRUE(text->bold);
        EXPECT_TRUE(text->shadow);
        EXPECT_EQ(text->sortingOrder, SortingOrder::MainExplode + 1);
        // Font size and world scale must cancel out: at scale 0.45 the font has to be about 2.2
        // times as large as at scale 1.
        EXPECT_NEAR(text->fontSize * label->gameObject().LossyScale().y, ScoreLabel::kTextHeightUnits, 1e-4f);

        // The reference turns empty when the renderer is destroyed, so removal can be tested
        // without touching a dead object.
        Ref<TextRenderer> ref(text);
        float lastAlpha = 1.0f;
        for (int i = 0; i < 20 && ref; ++i) {
            rt.Step(0.02f);
            if (!ref) break;
            EXPECT_LE(ref->color.a, lastAlpha);
            lastAlpha = ref->color.a;
        }
        // After 20 steps of 0.02 s (0.4 s) the text must still exist but be visibly faded; 60 more
        // steps bring it to 1.6 s, by when it is gone.
        ASSERT_TRUE(ref);
        EXPECT_LT(ref->color.a, 0.8f);
        for (int i = 0; i < 60; ++i) rt.Step(0.02f);
        EXPECT_FALSE(ref);
    }
}

}  // namespace
}  // namespace qv
