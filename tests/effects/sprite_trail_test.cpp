// The fading trail behind a moving sprite: when ghosts appear, how they fade, that they are
// reused, and that nothing is left behind when the source goes.

#include <gtest/gtest.h>

#include <vector>

#include "effects_fixture.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "presentation/effects/sprite_trail.h"

namespace qv {
namespace {

using testing_effects::kFrame;

// A sprite is moved in small steps and the ghosts it leaves are looked up by name among the
// runtime's renderers, spares included. A ghost fades, becomes a spare, and is then either taken
// again for the next ghost or destroyed after lying idle; FadingCount() and SpareCount() tell the
// two states apart. SetUp steps one frame before any movement, so the trail starts from a source
// at rest.
class SpriteTrailTest : public testing_effects::EffectsTest {
protected:
    void SetUp() override {
        source.SetPosition({1.0f, 2.0f, 0.0f});
        source.SetLocalScale({0.5f, 0.5f, 1.0f});
        renderer = source.AddComponent<SpriteRenderer>();
        renderer->sprite = testing_effects::MakeSprite("ball");
        renderer->color = {0.2f, 0.4f, 0.6f, 0.8f};
        renderer->sortingLayer = 3;
        renderer->sortingOrder = 10;
        renderer->size = {0.9f, 0.9f};
        trail = source.AddComponent<SpriteTrail>();
        Frames(1);
    }
    std::vector<SpriteRenderer*> Ghosts() {
        std::vector<SpriteRenderer*> out;
        for (SpriteRenderer* r : rt.FindObjectsOfType<SpriteRenderer>(true))
            if (r->gameObject().Name() == SpriteTrail::kGhostName) out.push_back(r);
        return out;
    }
    void MoveFrames(int n, float step = 0.2f) {
        for (int i = 0; i < n; ++i) {
            // The move comes before the step, so the trail sees it in the same frame and the
            // newest ghost stands where the source is.
            source.SetPosition(source.Position() + Vector3{step, 0.0f, 0.0f});
            Frames(1);
        }
    }

    GameObject& source = rt.CreateObject("source");
    SpriteRenderer* renderer = nullptr;
    SpriteTrail* trail = nullptr;
};

TEST_F(SpriteTrailTest, OnlyMovementBeyondTheStepLeavesGhostsOnePerFrame) {
    Frames(10);
    EXPECT_TRUE(Ghosts().empty()) << "standing still";

    // Distance adds up from the last ghost, not from frame to frame: 0.04, 0.08, then 0.12 leaves
    // one. The fourth frame starts again at 0.04.
    MoveFrames(4, 0.04f);
    EXPECT_EQ(Ghosts().size(), 1u) << "0.04 a frame is under the step; the third frame's 0.12 in all is not";

    const std::size_t before = Ghosts().size();
    MoveFrames(4, 0.2f);
    EXPECT_EQ(Ghosts().size(), before + 4) << "one ghost each frame";
    SpriteRenderer* newest = Ghosts().back();
    EXPECT_FLOAT_EQ(newest->gameObject().Position().x, source.Position().x);
    EXPECT_FLOAT_EQ(newest->gameObject().Position().y, 2.0f);
    EXPECT_EQ(newest->gameObject().LocalScale(), (Vector3{0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(newest->sprite, renderer->sprite);
    EXPECT_EQ(newest->DrawSize(), renderer->DrawSize()) << "drawn as large as the source";
    EXPECT_EQ(newest->sortingLayer, 3);
    EXPECT_EQ(newest->sortingOrder, 9) << "just beneath the source";
}

TEST_F(SpriteTrailTest, GhostFadesFromSevenTenthsOfTheSourceAlphaToNothingAndIsReused) {
    MoveFrames(1);
    ASSERT_EQ(Ghosts().size(), 1u);
    SpriteRenderer* ghost = Ghosts().front();
    // The source's own alpha is 0.8, so a new ghost starts at 0.7 x 0.8 = 0.56.
    EXPECT_NEAR(ghost->color.a, 0.7f * 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(ghost->color.r, 0.2f);
    std::vector<float> alphas;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        alphas.push_back(ghost->color.a);
    }
    // Equal neighbours are allowed because the alpha stays at 0 once the fade is over.
    for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LE(alphas[i], alphas[i - 1]);
    // 0.15 s is 4.8 frames: gone by the fifth.
    EXPECT_FLOAT_EQ(alphas[4], 0.0f);
    // Three frames are about 0.094 s, still inside the 0.15 s fade.
    EXPECT_GT(alphas[2], 0.0f);
    EXPECT_EQ(trail->FadingCount(), 0);
    EXPECT_EQ(trail->SpareCount(), 1);

    MoveFrames(1);
    ASSERT_EQ(Ghosts().size(), 1u) << "the spare is taken, no new ghost";
    // The same pointer as before shows that the old renderer was reused, not destroyed and made
    // anew.
    EXPECT_EQ(Ghosts().front(), ghost);
    // Back to the source's colour; the fade may already have taken its first step (to 0.278).
    EXPECT_GT(ghost->color.a, 0.27f);
    EXPECT_LE(ghost->color.a, 0.56f + 1e-5f);
    EXPECT_FLOAT_EQ(ghost->gameObject().Position().x, source.Position().x);
}

TEST_F(SpriteTrailTest, SparesLeftIdleAreDestroyed) {
    MoveFrames(3);
    // Long enough for all three to finish their fade, but the oldest has then been idle for only
    // about 0.16 s, short of the 0.25 s after which spares go.
    Frames(8);
    EXPECT_EQ(trail->SpareCount(), 3);
    // Idle for longer than the fade plus 0.1 s, they go one a frame.
    Frames(12);
    EXPECT_EQ(trail->SpareCount(), 0);
    EXPECT_TRUE(Ghosts().empty());
}

TEST_F(SpriteTrailTest, DestroyingTheSourceRemovesFadingGhostsAndSparesAtOnce) {
    MoveFrames(3);
    // After these six frames all three ghosts are spares. The single move then takes one back,
    // which leaves one fading and two spare.
    Frames(6);
    MoveFrames(1);
    ASSERT_EQ(trail->FadingCount(), 1);
    ASSERT_EQ(trail->SpareCount(), 2);
    ASSERT_EQ(Ghosts().size(), 3u);
    // The trail and the renderer go with the source, so from here on only Ghosts(), which asks the
    // runtime, may be used.
    rt.DestroyImmediate(&source);
    EXPECT_TRUE(Ghosts().empty());
    // More frames than a fade takes, to show that no unfinished fade brings a ghost back.
    Frames(10);
    EXPECT_TRUE(Ghosts().empty());
}

}  // namespace
}  // namespace qv
