// Header, progress bars, target counters and the carousel on a plain runtime.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelplay/board/game_board.h"
#include "levelplay/result/game_target.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/coins_gui_controller.h"
#include "presentation/hud/gui_flyer.h"
#include "presentation/hud/gui_object_target_helper.h"
#include "presentation/hud/gui_slider.h"
#include "presentation/hud/header_gui_controller.h"
#include "presentation/hud/p_slider.h"
#include "tests/support/frame.h"

namespace qv::hudtest {
namespace {

using test::kFrame;

// Drives single HUD widgets on a bare runtime, without a profile, a level or a win controller. A
// test creates the objects a widget needs, wires its fields by hand, calls its methods and steps
// the runtime by chosen times to look at it before, during and after an animation. Many checks
// come directly after a call with no frame between, which separates what must happen at once from
// what may take time. MakeHeader builds the wired header that the score and star tests share.
class HudWidgets : public ::testing::Test {
protected:
    // The mode is reached without a board object and so is shared by the whole program; setting it
    // here keeps a value left by another test from leaking in.
    void SetUp() override { GameBoard::GMode() = GameMode::Play; }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    // A header with a counter, a plain strip and three slots, started.
    HeaderGUIController& MakeHeader() {
        GameObject& g = rt.CreateObject("Header");
        auto* h = g.AddComponent<HeaderGUIController>();
        h->ScoreCount = rt.CreateObject("ScoreCount", &g).AddComponent<UIText>();
        h->ScoreSlider = rt.CreateObject("ScoreSlider", &g).AddComponent<SimpleSlider>();
        h->star1 = &rt.CreateObject("star1", &g);
        h->star2 = &rt.CreateObject("star2", &g);
        h->star3 = &rt.CreateObject("star3", &g);
        // Makes the star under the parent it is handed, which lets the tests count the stars in a
        // slot by its children.
        h->fullStar = Template{"full", [this](GameObject* parent) -> GameObject& {
                                   return rt.CreateObject("fullStar", parent);
                               }};
        // The frame comes after the wiring, so the header starts with its fields filled in.
        Frames(1);
        return *h;
    }
    // A reference converts to false when it is unset and also once its object has been destroyed,
    // so this reports stars that really exist.
    std::vector<bool> StarsShown(HeaderGUIController& h) {
        return {static_cast<bool>(h.fullStar_1), static_cast<bool>(h.fullStar_2),
                static_cast<bool>(h.fullStar_3)};
    }

    Runtime rt;
};

TEST_F(HudWidgets, ProgressBarValueIsClampedAndAnnouncedOnlyWhenItChanges) {
    auto* s = rt.CreateObject("bar").AddComponent<SimpleSlider>();
    std::vector<float> heard;
    // Trace of the calls below: 1.7 is clamped to 1 and heard, 1.0 is no change, -0.25 gives 0.75
    // and is heard, the silent setter clamps -3 to 0, and taking 1 from 0 leaves 0, which is again
    // no change.
    s->OnValueChanged.Add([&](float v) { heard.push_back(v); });
    s->SetFillAmount(1.7f);
    s->SetFillAmount(1.0f);
    s->AddAmount(-0.25f);
    s->SetValueWithoutNotify(-3.0f);
    EXPECT_FLOAT_EQ(s->FillAmount(), 0.0f);
    s->AddAmount(-1.0f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.75f}));
}

TEST_F(HudWidgets, SegmentBarCountsFifteenStepsWhateverItsLength) {
    auto* bar = rt.CreateObject("bar").AddComponent<ProgressBarSlider>();
    // Four segments on purpose: scaled to the bar's own length a fill of 0.2 would be 0.8 of a
    // segment, while the fixed scale of fifteen gives 3.
    for (int i = 0; i < 4; ++i) bar->full.emplace_back(&rt.CreateObject("seg", &bar->gameObject()));
    bar->SetFillAmount(0.2f);  // 3 of 15
    Frames(1);
    std::vector<bool> shown;
    for (auto& seg : bar->full) shown.push_back(seg->ActiveSelf());
    EXPECT_EQ(bar->FullCount(), 3);
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false}));
}

TEST_F(HudWidgets, StripAnimatesToTheScoreShareAndToZeroWithoutAnAverage) {
    HeaderGUIController& h = MakeHeader();
    struct Case {
        int score;
        int average;
        float fill;
    };
    // An average of 0 must give an empty strip and not a division by zero, and 300 of 100 is held
    // at 1. The cases share one header, so each animation starts from the fill the case before
    // left; the last one has to run downwards.
    for (Case c : {Case{50, 100, 0.5f}, Case{500, 0, 0.0f}, Case{300, 100, 1.0f}, Case{80, 100, 0.8f}}) {
        h.RefreshScoreStrip(c.score, c.average);
        Frames(12);  // 0.34 s, past the 0.3 s tween
        EXPECT_FLOAT_EQ(h.ScoreSlider->FillAmount(), c.fill) << c.score << "/" << c.average;
    }
}

TEST_F(HudWidgets, ScoreCounterRestartsFromTheValueShown) {
    HeaderGUIController& h = MakeHeader();
    h.RefreshScoreStrip(100, 100);
    // A frame short enough to leave the count under way. The bounds are strict but no exact value
    // is asked for, so the test does not depend on the shape of the animation.
    Frames(1, 0.25f);
    const int halfway = h.oldCount;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    // Comes in while the first count is still running, so the second must take over from the
    // number shown. Were the first left alive, both would write the counter.
    h.RefreshScoreStrip(200, 100);
    Frames(1, 0.05f);
    EXPECT_GE(h.oldCount, halfway) << "no jump back to the old start";
    EXPECT_LT(h.oldCount, 200);
    // Another 0.75 s, enough for the count to arrive exactly at 200.
    Frames(3, 0.25f);
    EXPECT_EQ(h.oldCount, 200);
    EXPECT_EQ(h.ScoreCount->text, "200");
}

TEST_F(HudWidgets, StarsFillOneAfterAnotherAndLeaveAtOnce) {
    HeaderGUIController& h = MakeHeader();
    // The first star is there before any frame has run. The second is still missing at 0.1 s and
    // present at 0.2 s, and the third is present at 0.32 s.
    h.SetStars(3);
    EXPECT_EQ(StarsShown(h), (std::vector<bool>{true, false, false}));
    Frames(1, 0.1f);
    EXPECT_EQ(StarsShown(h), (std::vector<bool>{true, false, false}));
    Frames(1, 0.1f);  // 0.2 s
    EXPECT_EQ(StarsShown(h), (std::vector<bool>{true, true, false}));
    Frames(1, 0.12f);  // 0.32 s
    EXPECT_EQ(StarsShown(h), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(h.fullStar_2->Parent(), h.star2.Get());

    // Keeps its own reference to the star, so the check below shows that the object itself was
    // destroyed and not merely that the header's field was cleared.
    Ref<GameObject> second = h.fullStar_2;
    h.SetStars(1);
    EXPECT_EQ(StarsShown(h), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(second);
    // Asking for the same count again must not put a second star into the slot.
    h.SetStars(1);
    EXPECT_EQ(h.star1->ChildCount(), 1u);
}

TEST_F(HudWidgets, StarsWaitingForTheirDelayDoNotAppearAfterTheCountFell) {
    HeaderGUIController& h = MakeHeader();
    // The repeated call may schedule the second and third star twice, and the call with 1 has to
    // cancel every one still waiting. The 0.5 s that follow go well past the 0.32 s by which the
    // third star appears in the test above.
    h.SetStars(3);
    h.SetStars(3);
    h.SetStars(1);
    Frames(5, 0.1f);
    EXPECT_EQ(StarsShown(h), (std::vector<bool>{true, false, false}));
    h.SetStars(2);
    h.SetStars(2);
    Frames(3, 0.1f);
    EXPECT_EQ(h.star2->ChildCount(), 1u) << "two quick calls make one star";
}

TEST_F(HudWidgets, ControlActivityReachesEveryButtonUnderTheHeader) {
    HeaderGUIController& h = MakeHeader();
    // Inactive, with one of the buttons inside: the switch has to reach controls in hidden parts
    // too, or they would come back in the wrong state when shown.
    GameObject& hidden = rt.CreateObject("hidden", &h.gameObject());
    hidden.SetActive(false);
    auto* a = rt.CreateObject("a", &h.gameObject()).AddComponent<Button>();
    auto* b = rt.CreateObject("b", &hidden).AddComponent<Button>();
    h.SetControlActivity(false);
    EXPECT_FALSE(a->interactable);
    EXPECT_FALSE(b->interactable);
    h.SetControlActivity(true);
    EXPECT_TRUE(a->interactable && b->interactable);
}

TEST_F(HudWidgets, ANewerHeaderReplacesTheOlder) {
    // Held as a Ref because the second header destroys the first; a plain reference would dangle.
    // The sound manager settles it the other way round: there the second one goes.
    Ref<HeaderGUIController> first = &MakeHeader();
    HeaderGUIController& second = MakeHeader();
    EXPECT_FALSE(first);
    EXPECT_EQ(HeaderGUIController::Instance(), &second);
}

TEST_F(HudWidgets, TargetCounterFormats) {
    auto* helper = rt.CreateObject("counter").AddComponent<GUIObjectTargetHelper>();
    helper->textSeparator = '/';
    struct Case {
        OutputTargetText type;
        int current;
        int target;
        const char* text;
    };
    // The pair caps the current count at the target (12 of 10 reads 10/10), while the current
    // count alone is not capped and reads 12. A target of 0 gives no text, and the remainder stops
    // at 0 once the target is passed.
    const Case cases[] = {
        {OutputTargetText::CurrentSepTargetCount, 12, 10, "10/10"},
        {OutputTargetText::CurrentSepTargetCount, 3, 10, "3/10"},
        {OutputTargetText::CurrentSepTargetCount, 0, 0, ""},
        {OutputTargetText::CurrentCount, 12, 10, "12"},
        {OutputTargetText::TargetCount, 12, 10, "10"},
        {OutputTargetText::TargetMinusCurrentCount, 12, 10, "0"},
        {OutputTargetText::TargetMinusCurrentCount, 4, 10, "6"},
        {OutputTargetText::None, 4, 10, ""},
    };
    for (const Case& c : cases) {
        helper->outputTextType = c.type;
        EXPECT_EQ(helper->CountOutput(c.current, c.target), c.text) << static_cast<int>(c.type);
    }
}

TEST_F(HudWidgets, TargetCounterFollowsItsTargetAndOutlivesTheOwner) {
    GameTargetKind kind;
    // The test owns the target and the helper gets a bare pointer, which makes it possible to
    // delete the target first, further down.
    auto target = std::make_unique<GameTarget>(kind);
    GameObject& owner = rt.CreateObject("owner");
    RectTransform& r = CreateUIElement(rt, "counter", rt.CreateObject("parent"));
    auto* text = r.gameObject().AddComponent<UIText>();
    auto* helper = r.gameObject().AddComponent<GUIObjectTargetHelper>();
    helper->countText = text;
    helper->outputTextType = OutputTargetText::CurrentSepTargetCount;
    std::vector<int> targets, currents;
    helper->ChangeTargetCount.Add([&](int t) { targets.push_back(t); });
    helper->ChangeCurrentCount.Add([&](int c) { currents.push_back(c); });
    helper->SetGameTarget(target.get(), &owner);
    helper->InitStart();
    EXPECT_FALSE(r.gameObject().ActiveSelf()) << "an inactive target hides its counter";
    target->SetTargetCount(9);
    target->SetCurrentCount(4);
    // The same value again; the list of current counts below shows it announced once.
    target->SetCurrentCount(4);
    EXPECT_EQ(text->text, "4/9");
    // The leading 0 in both lists is the starting count, announced before either setter ran.
    EXPECT_EQ(targets, std::vector<int>({0, 9}));
    EXPECT_EQ(currents, std::vector<int>({0, 4}));
    helper->InitStart();
    target->SetCurrentCount(5);
    EXPECT_EQ(currents, std::vector<int>({0, 4, 5})) << "a second InitStart does not double the listeners";

    // Owner, target and counter go in this order, so the counter is taken down when what it
    // listened to no longer exists. Its clean-up must not reach into the deleted target.
    rt.DestroyImmediate(&owner);
    target.reset();
    rt.DestroyImmediate(&r.gameObject());
    Frames(1);
}

TEST_F(HudWidgets, CarouselTakesTheShorterWayAndGoesForwardOnATie) {
    Canvas& canvas = CreateCanvas(rt, "Canvas");
    RectTransform& area = CreateUIElement(rt, "carousel", canvas.gameObject(), {300, 200});
    auto* carousel = area.gameObject().AddComponent<GuiSlider>();
    // Fast enough for a move of two slides to finish within the 20 frames given below.
    carousel->speed = 3000.0f;
    std::vector<GuiSlide*> slides;
    for (int i = 0; i < 4; ++i) {
        RectTransform& s = CreateUIElement(rt, "slide" + std::to_string(i), area.gameObject(), {300, 200});
        auto* slide = s.gameObject().AddComponent<GuiSlide>();
        slide->navi = &rt.CreateObject("navi", &area.gameObject());
        slides.push_back(slide);
        carousel->slides.emplace_back(slide);
    }
    // Created under the carousel so that the test can see the buttons being blocked during a move.
    auto* button = rt.CreateObject("next", &area.gameObject()).AddComponent<Button>();
    Frames(1);
    // Seen from slide 0 in a ring of four, slide 2 is two steps away either way and the tie goes
    // forward, so 2; slide 3 is three steps forward but one back, so -1.
    EXPECT_EQ(carousel->StepsTo(slides[2]), 2);
    EXPECT_EQ(carousel->StepsTo(slides[3]), -1);
    EXPECT_EQ(carousel->StepsTo(slides[1]), 1);
    EXPECT_EQ(carousel->StepsTo(slides[0]), 0);
    EXPECT_FLOAT_EQ(slides[1]->AnchoredPosition().x, 300.0f);
    // At rest the slides are laid out by index times the width of 300, so slide 3 stands at 900
    // although the short way to it leads backwards.
    EXPECT_FLOAT_EQ(slides[3]->AnchoredPosition().x, 900.0f);

    carousel->ShowGuiSlide(slides[2]);
    // Blocked within the call itself, before any frame, so a second press cannot start another
    // move.
    EXPECT_FALSE(button->interactable);
    Frames(20);
    EXPECT_EQ(carousel->current.Get(), slides[2]);
    EXPECT_FALSE(carousel->Moving());
    EXPECT_TRUE(button->interactable);
    EXPECT_NEAR(slides[2]->AnchoredPosition().x, 0.0f, 0.01f);
    EXPECT_TRUE(slides[2]->navi->ActiveSelf());
    EXPECT_FALSE(slides[0]->navi->ActiveSelf());

    // From slide 2 to slide 1 is one step back, so slide 2 ends one width to the right, at 300.
    carousel->ShowGuiSlide(slides[1]);
    Frames(20);
    EXPECT_EQ(carousel->current.Get(), slides[1]);
    EXPECT_NEAR(slides[1]->AnchoredPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(slides[2]->AnchoredPosition().x, 300.0f, 0.01f);
}

TEST_F(HudWidgets, FlyerRisesByItsDistanceAndGoesAway) {
    Canvas& canvas = CreateCanvas(rt, "Canvas");
    Runtime* runtime = &rt;
    Template label{"label", [runtime](GameObject* parent) -> GameObject& {
                       GameObject& g = runtime->CreateObject("label", parent);
                       g.AddComponent<UIText>();
                       auto* f = g.AddComponent<GUIFlyer>();
                       f->distance = 100.0f;
                       f->flyTime = 0.5f;
                       return g;
                   }};
    // Without a canvas there is nowhere to show the label, and the result is null instead of an
    // object without a parent.
    EXPECT_EQ(GUIFlyer::CreateFlyer(label, nullptr, "10"), nullptr);
    // Held as a Ref because the flyer removes itself at the end of its flight; the last check
    // relies on the reference turning empty.
    Ref<GUIFlyer> flyer = GUIFlyer::CreateFlyer(label, &canvas, "+30");
    ASSERT_TRUE(flyer);
    EXPECT_EQ(flyer->text->text, "+30");
    bool ended = false;
    flyer->EndEvent.Add([&] { ended = true; });
    const float startY = flyer->gameObject().LocalPosition().y;
    // 0.4 s of the 0.5 s flight. A steady rise would stand at 80 of its 100 units, so asking for
    // more than 50 leaves room for easing.
    Frames(10, 0.04f);
    ASSERT_TRUE(flyer);
    EXPECT_GT(flyer->gameObject().LocalPosition().y, startY + 50.0f);
    // Reaches 0.6 s in total, past the end: the end event has been raised and the object is gone.
    Frames(5, 0.04f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(flyer);
}

TEST(CoinsText, ZeroOrLessShowsZero) {
    EXPECT_EQ(CoinsGUIController::BalanceText(0), "0");
    // A negative balance reads 0 and not a number with a sign.
    EXPECT_EQ(CoinsGUIController::BalanceText(-40), "0");
    EXPECT_EQ(CoinsGUIController::BalanceText(1250), "1250");
}

}  // namespace
}  // namespace qv::hudtest
