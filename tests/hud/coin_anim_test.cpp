// The coin burst flies every coin to the target; the jump throws coins up and clears them.

#include "presentation/hud/coin_proc_anim.h"

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "presentation/hud/p_slider.h"
#include "tests/support/frame.h"

namespace qv::hudtest {
namespace {

using test::kFrame;

// Steps a runtime by fixed frames to check HUD animations by their events and the life of their
// objects. MakeAnim sets up a component with five coins and short times, and each test fills in
// the rest before stepping. The last test uses the same runtime for a progress strip made of two
// images and a pointer.
class CoinAnimTest : public ::testing::Test {
protected:
    CoinProcAnim& MakeAnim() {
        GameObject& g = rt.CreateObject("coins");
        auto* a = g.AddComponent<CoinProcAnim>();
        // The template's function keeps this pointer by value and calls it for each coin, so the
        // runtime must outlive the component.
        Runtime* runtime = &rt;
        a->coinTemplates.push_back(Template{
            "coin", [runtime](GameObject* p) -> GameObject& { return runtime->CreateObject("coin", p); }});
        a->coinsCount = 5;
        a->maxDelay = 0.1f;
        a->moveTime = 0.3f;
        return *a;
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame count: a quotient of 59.9999 gives 60 steps,
        // where plain truncation would give 59.
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) rt.Step(kFrame);
    }
    Runtime rt;
};

TEST_F(CoinAnimTest, BurstFliesEveryCoinToTheTargetThenEnds) {
    CoinProcAnim& a = MakeAnim();
    GameObject& target = rt.CreateObject("target");
    target.SetPosition({5.0f, 3.0f, 0.0f});
    a.MoveToTarget();
    EXPECT_TRUE(a.Coins().empty()) << "no target, no burst";

    a.target = &target;
    int started = 0, each = 0, ended = 0;
    a.StartMoveEvent.Add([&] { ++started; });
    a.EndMoveEachEvent.Add([&] { ++each; });
    a.EndMoveEvent.Add([&] { ++ended; });
    a.MoveToTarget();
    EXPECT_EQ(started, 1);
    ASSERT_EQ(a.Coins().size(), 5u);
    EXPECT_EQ(a.Coins()[0]->LocalScale().x, 0.0f) << "coins pop up from nothing";
    // Delay and flight add up to at most 0.4 s, so two seconds leave ample room.
    Seconds(2.0f);
    EXPECT_EQ(each, 5);
    EXPECT_EQ(ended, 1);
    // Entries are handles that turn false once their coin is destroyed.
    for (auto& c : a.Coins()) EXPECT_FALSE(c);
}

TEST_F(CoinAnimTest, JumpCoinsFallAndAreGoneAfterTheirLifeTime) {
    CoinProcAnim& a = MakeAnim();
    a.lifeTime = 0.5f;
    a.gravity = 20.0f;
    a.autoJump = true;
    a.autoJumpdelay = 0.1f;
    // The jump starts after 0.1 s and coins live 0.5 s, so at 0.2 s they exist and at 1.2 s they
    // are gone.
    Seconds(0.2f);
    ASSERT_EQ(a.Coins().size(), 5u);
    Seconds(1.0f);
    for (auto& c : a.Coins()) EXPECT_FALSE(c);
}

TEST_F(CoinAnimTest, ScoreStripDrawsOneBarFromItsTwoParts) {
    Canvas& canvas = CreateCanvas(rt, "Canvas");
    RectTransform& strip = CreateUIElement(rt, "strip", canvas.gameObject(), {200, 20});
    auto* s = strip.gameObject().AddComponent<ProgressSlider>();
    auto part = [&](const char* name) {
        RectTransform& r = CreateUIElement(rt, name, strip.gameObject(), {200, 20});
        return r.gameObject().AddComponent<UIImage>();
    };
    s->left = part("left");
    s->right = part("right");
    s->pointer = &rt.CreateObject("pointer", &strip.gameObject());
    s->maxPointerAmount = 0.9f;
    s->SetFillAmount(0.5f);
    rt.Step(kFrame);
    // The two parts share the fill: 0.05 + 0.45 = 0.5.
    EXPECT_FLOAT_EQ(s->left->fillAmount, 0.05f);
    EXPECT_FLOAT_EQ(s->right->fillAmount, 0.45f);
    // Half of the 200 wide strip is unfilled, which shifts the right part by -100; a full strip
    // has no shift.
    EXPECT_FLOAT_EQ(s->right->rectTransform().anchoredPosition.x, -100.0f);
    EXPECT_TRUE(s->pointer->ActiveSelf());
    s->SetFillAmount(1.0f);
    rt.Step(kFrame);
    EXPECT_FLOAT_EQ(s->right->rectTransform().anchoredPosition.x, 0.0f);
    // A fill of 1.0 is above maxPointerAmount, 0.9, so the pointer is hidden; at 0.5 it was shown.
    EXPECT_FALSE(s->pointer->ActiveSelf());
}

}  // namespace
}  // namespace qv::hudtest
