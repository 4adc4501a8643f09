// The window controller: finding templates and windows, messages and their answers, timed
// closing, one open and one close per window, and the slide in and back out.

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/popup_helpers.h"
#include "tests/popups/popups_fixture.h"

namespace qv::testing_popups {
namespace {

TEST_F(PopupsTest, MissingTemplatesAndWindowsAreLoggedAndGiveNothing) {
    // Just "failed" is registered, so asking for "victory" finds no template.
    gui->templates = {PlainWindow("failed")};
    ::testing::internal::CaptureStderr();
    gui->ShowPopUpByDescription("victory");
    EXPECT_EQ(gui->GetPopUpWindowByDescription("mission"), nullptr);
    EXPECT_EQ(gui->ShowWindowByDescription(""), nullptr);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Prefab not found : victory"), std::string::npos) << log;
    EXPECT_NE(log.find("Window not found : mission"), std::string::npos) << log;
    // Twenty frames give a window created by mistake time to appear before its absence is checked.
    Frame(20);
    EXPECT_TRUE(gui->HasNoPopUp());
    EXPECT_EQ(rt.FindObjectOfType<PopUpsController>(), nullptr);
}

TEST_F(PopupsTest, FoundByDescriptionTheWindowOpensIntoTheListWithItsControlsOn) {
    gui->templates = {PlainWindow("failed"), PlainWindow("victory")};
    gui->ShowPopUpByDescription("victory");
    auto* w = rt.FindObjectOfType<PopUpsController>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->description, "victory");
    auto* ok = w->gameObject().GetComponentInChildren<Button>();
    EXPECT_FALSE(ok->interactable) << "controls stay off while the window comes in";
    // The window object exists as soon as it is shown but joins the controller's list later, so
    // the list still counts as empty here.
    EXPECT_TRUE(gui->HasNoPopUp());
    Seconds(0.4f);
    EXPECT_TRUE(w->IsVisible());
    EXPECT_TRUE(ok->interactable);
    EXPECT_EQ(gui->GetPopUpWindowByDescription("victory"), w);
    EXPECT_EQ(Count(GuiController::kOpenSound), 1);
}

TEST_F(PopupsTest, AnOpenWindowTakesThePointerEverywhere) {
    gui->templates = {PlainWindow("victory")};
    // Without a window nothing is hit at this point, so the hit after opening can come from the
    // window alone.
    EXPECT_FALSE(UIEventSystem::HitAt({20, 20}).has_value());
    gui->ShowPopUpByDescription("victory");
    Seconds(0.4f);
    EXPECT_TRUE(UIEventSystem::HitAt({20, 20}).has_value()) << "the dimmer covers the play field";
}

TEST_F(PopupsTest, YesOnlyMessageRunsItsCallbackOnceAfterTheWindowIsGone) {
    int yes = 0;
    bool goneAtCall = false;
    // A Ref turns false once its object is gone, where a raw pointer would dangle. The callback
    // and the last check both depend on that.
    Ref<PopUpsController> window;
    WarningMessController* m = gui->ShowMessageWithYesCloseButton(
        "Caption", "Text",
        [&] {
            ++yes;
            // Pins the moment of the answer: the window has left the list and is marked for
            // destruction, but the Ref can still reach it.
            goneAtCall = gui->HasNoPopUp() && window && window->gameObject().IsDestroying();
        },
        nullptr);
    ASSERT_NE(m, nullptr);
    // The callback captured window by reference, so assigning it after the call is early enough:
    // the callback does not run before the button is pressed and the window has closed.
    window = m;
    EXPECT_EQ(m->Caption(), "Caption");
    EXPECT_EQ(m->Message(), "Text");
    EXPECT_TRUE(m->yesButton->gameObject().ActiveSelf());
    EXPECT_FALSE(m->noButton->gameObject().ActiveSelf());
    EXPECT_FALSE(m->cancelButton->gameObject().ActiveSelf());
    Seconds(0.4f);
    Tap(m->yesButton.Get());
    EXPECT_EQ(yes, 0) << "the answer waits for the closing animation";
    m->Yes_Click();  // a second press while closing changes nothing
    Seconds(0.5f);
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(goneAtCall);
    EXPECT_FALSE(window);
}

TEST_F(PopupsTest, NoAndCloseAnswersRunTheirOwnCallbacks) {
    std::string answered;
    // The callback for No is the last argument, after the one for cancel. Swapping the two would
    // still compile but give the wrong answer.
    WarningMessController* m = gui->ShowMessageWithYesNoCloseButton(
        "c", "m", [&] { answered += "yes"; }, [&] { answered += "cancel"; }, [&] { answered += "no"; });
    Seconds(0.4f);
    Tap(m->noButton.Get());
    Seconds(0.5f);
    EXPECT_EQ(answered, "no");
    // The string is not cleared, so the final "no+cancel" also proves that the first message's
    // callbacks did not run again.
    m = gui->ShowMessageWithCloseButton("c", "m", [&] { answered += "+cancel"; });
    Seconds(0.4f);
    Tap(m->cancelButton.Get());
    Seconds(0.5f);
    EXPECT_EQ(answered, "no+cancel");
}

TEST_F(PopupsTest, TimedMessageRunsItsCallbackWhenItStartsToClose) {
    int done = 0;
    // Unlike a button's answer, which waits until the window has gone, this callback fires as the
    // closing starts. The checks stand at 1.9 s and 2.05 s, on either side of the 2 s show time,
    // and a further 0.5 s covers the closing animation.
    WarningMessController* m =
        gui->ShowMessage(gui->messageTemplate, "Sorry!", "later", 2.0f, [&] { ++done; });
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->yesButton->gameObject().ActiveSelf());
    Ref<PopUpsController> window(m);
    Seconds(1.9f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(m->IsVisible());
    Seconds(0.15f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(m->IsClosing());
    Seconds(0.5f);
    EXPECT_FALSE(window);
}

TEST_F(PopupsTest, SelfClosingMessageComponentClosesAfterItsTime) {
    auto* s = rt.CreateObject("Notice").AddComponent<ShowSelfClosingMessage>();
    s->message = "saved";
    s->showTime = 1.0f;
    WarningMessController* m = s->ShowSelfClosingMesssage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Caption(), "Succesfull!!!");
    Ref<PopUpsController> window(m);
    // The 1.6 s cover the 1 s show time plus the closing animation.
    Seconds(1.6f);
    EXPECT_FALSE(window);
}

TEST_F(PopupsTest, CreateWindowAndCloseOnlyFromTheSeventhLevel) {
    struct Case {
        // Levels are stored from zero: 5 is the sixth level, where no window is made, and 6 is the
        // seventh, where it is.
        int level;
        bool shown;
    };
    for (Case c : {Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(c.level);
        MatchPlayer::CurrentLevel() = c.level;
        ::testing::internal::CaptureStderr();
        // Debug logging is on just around the call, so that the POPUPLEVEL line can be captured
        // and later cases start with it off.
        Log::SetDebugEnabled(true);
        PopUpsController* w = PopUpsController::CreateWindowAndClose(PlainWindow("tip"), 3.0f);
        Log::SetDebugEnabled(false);
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("POPUPLEVEL: " + std::to_string(c.level)), std::string::npos);
        ASSERT_EQ(w != nullptr, c.shown);
        // No window was made for this level, so there is nothing to time.
        if (!w) continue;
        Ref<PopUpsController> window(w);
        // 2.9 s is just short of the 3 s given above and 3.1 s just past it; the last half second
        // lets the closing animation finish.
        Seconds(2.9f);
        EXPECT_FALSE(w->IsClosing());
        Seconds(0.2f);
        EXPECT_TRUE(w->IsClosing());
        Seconds(0.5f);
        EXPECT_FALSE(window);
    }
}

TEST_F(PopupsTest, ClosingTwicePlaysOneSoundAndReportsOnce) {
    gui->templates = {PlainWindow("victory")};
    int closed = 0;
    PopUpsController* w = gui->ShowPopUp(gui->templates[0], nullptr, [&](PopUpsController*) { ++closed; });
    Seconds(0.4f);
    w->CloseWindow();
    // The window is already closing, so this call must neither play the sound nor report again.
    w->CloseWindow();
    Seconds(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Count(GuiController::kCloseSound), 1);
    EXPECT_TRUE(gui->HasNoPopUp());
}

TEST_F(PopupsTest, WindowClosedWhileOpeningStillReportsAndGoes) {
    gui->templates = {PlainWindow("victory")};
    int closed = 0;
    PopUpsController* w = gui->ShowPopUp(gui->templates[0], nullptr, [&](PopUpsController*) { ++closed; });
    Ref<PopUpsController> window(w);
    // Closes in the same frame as the opening, before the window has joined the list. The close
    // callback must still come, or code waiting for the window would never go on.
    w->CloseWindow();
    Seconds(0.8f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(gui->HasNoPopUp());
    EXPECT_FALSE(window);
}

TEST_F(PopupsTest, MoveInFromTheLeftToTheCentreAndBackWhereItCameFrom) {
    // The window slides to the centre in 0.3 s. On the way out AsIs stands for the place it came
    // from, which the last check confirms.
    WindowOpions o(MoveAnim{Position::Center, 0.3f}, MoveAnim{Position::AsIs, 0.3f});
    // Starts fully outside the left edge: half the 200 width left of 0 puts the body's centre at x
    // = -100, and half of the 960 height gives y = 480.
    o.instantiatePosition = Position::LeftMiddleOut;
    gui->templates = {PlainWindow("slide", o)};
    PopUpsController* w = gui->ShowWindowByDescription("slide");
    ASSERT_NE(w, nullptr);
    GameObject& body = w->Fader()->guiPanel->gameObject();
    // The canvas covers the 540 x 960 screen; the body is 200 wide.
    EXPECT_NEAR(body.Position().x, -100.0f, 0.5f);
    EXPECT_NEAR(body.Position().y, 480.0f, 0.5f);
    // Four frames are meant to fall inside the 0.3 s slide, so the body is somewhere between its
    // start at -100 and the centre at 270.
    Frame(4);
    float midway = body.Position().x;
    EXPECT_GT(midway, -100.0f);
    EXPECT_LT(midway, 270.0f);
    Seconds(0.4f);
    EXPECT_NEAR(body.Position().x, 270.0f, 0.5f);
    EXPECT_NEAR(body.Position().y, 480.0f, 0.5f);
    w->CloseWindow();
    Frame(2);
    EXPECT_LT(body.Position().x, 270.0f);
    // The body is destroyed together with its window, so from here on it is read through a Ref and
    // not through the plain reference.
    Ref<GameObject> bodyRef(&body);
    Frame(1);
    ASSERT_TRUE(bodyRef);
    EXPECT_LT(bodyRef->Position().x, 270.0f);
    Seconds(0.4f);
    // Once out, the window is hidden or already gone with its body.
    EXPECT_TRUE(!bodyRef || !bodyRef->ActiveSelf() || bodyRef->Position().x < -99.0f);
}

TEST_F(PopupsTest, PlacementTableOnTheScreenRectangle) {
    const float l = 0, r = 540, b = 0, t = 960;
    // Half the size is 100 by 50. The Out places add it beyond an edge and the In places keep it
    // inside: RightMiddleOut is 540 + 100 = 640, RightMiddleIn 540 - 100 = 440, MiddleTopOut 960 +
    // 50 = 1010 and MiddleTopIn 960 - 50 = 910.
    const Vector2 size{200, 100};
    struct Case {
        Position p;
        float x, y;
    };
    for (Case c : {Case{Position::LeftMiddleOut, -100, 480}, Case{Position::RightMiddleOut, 640, 480},
                   Case{Position::MiddleBottomOut, 270, -50}, Case{Position::MiddleTopOut, 270, 1010},
                   Case{Position::LeftMiddleIn, 100, 480}, Case{Position::RightMiddleIn, 440, 480},
                   Case{Position::MiddleBottomIn, 270, 50}, Case{Position::MiddleTopIn, 270, 910},
                   Case{Position::CustomPosition, 7, 8}, Case{Position::AsIs, 1, 2},
                   Case{Position::Center, 270, 480}}) {
        // {1, 2, 3} is the current position, which AsIs returns and which supplies the depth in
        // all cases. {7, 8, 0} is the custom place; its own z of 0 is not used.
        Vector3 v = PlaceInRect(c.p, l, r, b, t, size, {1, 2, 3}, {7, 8, 0});
        EXPECT_FLOAT_EQ(v.x, c.x) << static_cast<int>(c.p);
        EXPECT_FLOAT_EQ(v.y, c.y) << static_cast<int>(c.p);
        EXPECT_FLOAT_EQ(v.z, 3.0f) << "depth stays";
    }
}

TEST_F(PopupsTest, ScaleFromTheTopEdgeKeepsThatEdgeStill) {
    WindowOpions o(ScaleAnim{ScaleType::Top, 0.3f}, ScaleAnim{ScaleType::Bottom, 0.3f});
    o.instantiatePosition = Position::Center;
    gui->templates = {PlainWindow("grow", o)};
    PopUpsController* w = gui->ShowWindowByDescription("grow");
    RectTransform& body = *w->Fader()->guiPanel;
    Frame(4);
    // At full size the top edge lies at 530, 50 above the body's position at 480. While the body
    // is smaller its position has to be higher to hold that edge: at half scale it would be 530 -
    // 25 = 505.
    auto top = [&] { return body.GetWorldCorners()[1].y; };
    EXPECT_LT(body.gameObject().LocalScale().y, 1.0f);
    EXPECT_NEAR(top(), 530.0f, 0.5f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(body.gameObject().LocalScale().y, 1.0f);
    EXPECT_NEAR(top(), 530.0f, 0.5f);
    EXPECT_NEAR(body.gameObject().Position().y, 480.0f, 0.5f);
}

TEST_F(PopupsTest, ControllerSetsTheTargetFrameRateAndASecondOneGoes) {
    // The fixture's controller has already set this rate by the time the test body runs.
    EXPECT_EQ(Application::TargetFrameRate(), 35);
    Canvas& other = CreateCanvas(rt, "Second");
    auto* second = other.gameObject().AddComponent<GuiController>();
    Ref<GuiController> secondRef(second);
    // One frame is enough for the second controller to be removed; the first stays the instance.
    Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GuiController::Instance(), gui);
}

}  // namespace
}  // namespace qv::testing_popups
