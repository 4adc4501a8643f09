// The hints and pictures that depend on the level being played, and the level scene's hint panel.

#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/effects/add_level_hints.h"
#include "presentation/effects/level_hints.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/windows/window_templates.h"
#include "progression/profile/match_player.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv {
namespace {

using testing_effects::MakeSprite;

// The level is a global value, so each test sets MatchPlayer::CurrentLevel() before it builds the
// hint, runs some frames and reads the sprite, the text or the active state. Levels count from
// zero: the first three are 0, 1 and 2. TearDown puts the level back to 0, because it outlives the
// runtime of a single test and would otherwise leak into the next one.
class LevelHintsTest : public testing_effects::EffectsTest {
protected:
    void TearDown() override { MatchPlayer::CurrentLevel() = 0; }
    Canvas& canvas = CreateCanvas(rt, "Hud");
};

TEST_F(LevelHintsTest, TutorialShowsThePictureOfTheFirstThreeLevelsAndHidesOnOthers) {
    const SpritePtr pictures[] = {MakeSprite("one"), MakeSprite("two"), MakeSprite("three")};
    struct Case {
        int level;
        SpritePtr shown;
        bool visible;
    };
    // On level 3 no picture is written, and as the image starts without a sprite, null is what
    // remains.
    const Case cases[] = {
        {0, pictures[0], true}, {1, pictures[1], true}, {2, pictures[2], true}, {3, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MatchPlayer::CurrentLevel() = c.level;
        GameObject& hint = CreateUIElement(rt, "Hint", canvas.gameObject()).gameObject();
        UIImage* shownIn = CreateUIElement(rt, "Picture", hint).gameObject().AddComponent<UIImage>();
        auto* tutorial = hint.AddComponent<Tutorial>();
        // The object that Tutorial shows and hides is the hint itself here, so its own active
        // state gives the answer.
        tutorial->image = &hint;
        tutorial->image1 = pictures[0];
        tutorial->image2 = pictures[1];
        tutorial->image3 = pictures[2];
        tutorial->Default = shownIn;
        Frames(1);
        EXPECT_EQ(shownIn->sprite, c.shown);
        EXPECT_EQ(hint.ActiveSelf(), c.visible);
        // Test() flips the current visibility, so the result is the opposite of the expected one
        // in every row.
        tutorial->Test();
        EXPECT_EQ(hint.ActiveSelf(), !c.visible);
        // The next row builds its own hint, so the flipped state of this one does not carry over.
        rt.DestroyImmediate(&hint);
    }
}

TEST_F(LevelHintsTest, ColorSetSwapsThePictureOnLevelsUpToThree) {
    const SpritePtr before = MakeSprite("before");
    const SpritePtr after = MakeSprite("after");
    // 3 is the last level that is swapped and 4 the first left alone, one level further than the
    // pictures of Tutorial go.
    for (int level : {0, 3, 4}) {
        SCOPED_TRACE(level);
        MatchPlayer::CurrentLevel() = level;
        GameObject& g = CreateUIElement(rt, "Picture", canvas.gameObject()).gameObject();
        UIImage* image = g.AddComponent<UIImage>();
        image->sprite = before;
        auto* swap = g.AddComponent<colorSet>();
        swap->oldImage = image;
        swap->newImage = after;
        Frames(1);
        EXPECT_EQ(image->sprite, level <= 3 ? after : before);
    }
}

TEST_F(LevelHintsTest, LevelHintPanelTellsHowToPlayAndGoesAfterTheFirstShot) {
    MatchPlayer::CurrentLevel() = 1;
    GameObject& hint = AddLevelHints(rt, canvas);
    // The launcher may come later than the hint.
    Frames(2);
    // The hint has already run two frames without a launcher. It must go on looking, since it has
    // to be listening to ShootEvent before the shot below is raised.
    auto* shooter = rt.CreateObject("Launcher").AddComponent<BubblesShooter>();
    Frames(2);
    ASSERT_TRUE(hint.ActiveSelf());
    auto* text = hint.GetComponentInChildren<UIText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, LevelHintText(1));
    EXPECT_FALSE(text->text.empty());
    // The panel hides inside this call; no frame is stepped before the check.
    shooter->ShootEvent.Invoke();
    EXPECT_FALSE(hint.ActiveSelf());
}

TEST_F(LevelHintsTest, LevelHintPanelGoesByItselfAndNeverShowsPastTheThirdLevel) {
    MatchPlayer::CurrentLevel() = 0;
    LevelHintsSettings settings;
    // The checks below fall on both sides of this: after 1.5 s the hint still shows, after 2.5 s
    // it is gone.
    settings.showSeconds = 2.0f;
    GameObject& early = AddLevelHints(rt, canvas, settings);
    Seconds(1.5f);
    EXPECT_TRUE(early.ActiveSelf());
    Seconds(1.0f);
    EXPECT_FALSE(early.ActiveSelf());

    // A window over the hint (the mission window) stops its clock.
    Canvas& popups = CreateCanvas(rt, "PopUps", 50);
    auto* gui = popups.gameObject().AddComponent<GuiController>();
    GameObject& covered = AddLevelHints(rt, canvas, settings);
    PopUpsController* window = gui->ShowPopUp(MessageWindowTemplate());
    ASSERT_NE(window, nullptr);
    // Longer than the 2 s the hint may show, so it can only still be active if its clock stands
    // still under the window.
    Seconds(3.0f);
    EXPECT_TRUE(covered.ActiveSelf());
    window->CloseWindow();
    // Enough for a full 2 s even if no time at all was counted before the window opened.
    Seconds(2.5f);
    EXPECT_FALSE(covered.ActiveSelf());

    MatchPlayer::CurrentLevel() = 3;
    GameObject& late = AddLevelHints(rt, canvas);
    Frames(1);
    EXPECT_FALSE(late.ActiveSelf());
    // Levels beyond either end of the hints give an empty text, a negative one included.
    EXPECT_EQ(LevelHintText(3), "");
    EXPECT_EQ(LevelHintText(-1), "");
}

}  // namespace
}  // namespace qv
