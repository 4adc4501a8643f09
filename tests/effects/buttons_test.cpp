// Button actions of the scenes: the on/off switch, address buttons, scene changes and show/hide.

#include <gtest/gtest.h>

#include <map>

#include "effects_fixture.h"
#include "platform/game_object.h"
#include "platform/open_url.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/effects/address_buttons.h"
#include "presentation/effects/game_object_toggle.h"
#include "presentation/effects/panel_buttons.h"
#include "presentation/effects/scene_buttons.h"
#include "presentation/effects/toggle_button.h"
#include "presentation/shell/scene_loader.h"

namespace qv {
namespace {

using ButtonsTest = testing_effects::EffectsTest;
using testing_effects::MakeSprite;

// Each test puts a button component on an object in a fresh runtime, calls directly what a press
// would call, and steps frames only where the effect needs time. What leaves the object is read
// from outside: opened addresses through LastOpenedUrl(), scene changes through the active index
// and a build counter, hiding through ActiveSelf(). The runtime is new for each test, but the last
// opened address is reached through free functions, so it is cleared before every case that reads
// it.
TEST_F(ButtonsTest, ToggleButtonSetFromCodeRedrawsWithoutNotifyingAndAPressFlipsAndNotifies) {
    Canvas& canvas = CreateCanvas(rt, "Canvas");
    GameObject& g = CreateUIElement(rt, "Sound", canvas.gameObject()).gameObject();
    UIImage* image = g.AddComponent<UIImage>();
    UIText* caption = CreateUIElement(rt, "Caption", g).gameObject().AddComponent<UIText>();
    auto* toggle = g.AddComponent<ToggleButton>();
    toggle->onSprite = MakeSprite("on");
    toggle->offSprite = MakeSprite("off");
    toggle->onOffText = caption;
    toggle->onText = "Sound on";
    toggle->offText = "Sound off";
    int clicks = 0;
    toggle->clickEvent.Add([&] { ++clicks; });
    // The toggle was handed its caption but not the image. By the end of this frame it has found
    // the UIImage beside it and drawn the off state.
    Frames(1);
    EXPECT_EQ(image->sprite, toggle->offSprite) << "drawn as it starts, the picture found on its object";

    toggle->IsOn(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(image->sprite, toggle->onSprite);
    EXPECT_EQ(caption->text, "Sound on");
    // Neither IsOn(bool) nor SetOnWithoutNotify raises clickEvent, so clicks is still 0 after
    // both; either one redraws the picture and the caption at once, without a frame in between.
    toggle->SetOnWithoutNotify(false);
    EXPECT_EQ(caption->text, "Sound off");
    EXPECT_EQ(clicks, 0);

    UIPointerEventData press;
    // The state is off at this point, so the press flips it to on. This is the one call here that
    // both redraws and notifies.
    toggle->OnPointerDown(press);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(image->sprite, toggle->onSprite);
    EXPECT_EQ(caption->text, "Sound on");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, AddressButtonsOpenTheirAddressAndIgnoreAnEmptyOne) {
    GameObject& g = rt.CreateObject("Buttons");
    auto* open = g.AddComponent<OpenURLButton>();
    auto* rate = g.AddComponent<RateUsButton>();
    auto* support = g.AddComponent<SupportButton>();
    open->URL = "https://example.org/news";
    rate->ANDROID_RATE_URL = "https://example.org/store";
    rate->IOS_RATE_URL = "https://example.org/other-store";
    support->SUPPORT_URL = "https://example.org/help";
    struct Case {
        const char* what;
        std::function<void()> click;
        const char* opened;
    };
    const Case cases[] = {
        {"any address", [&] { open->Click(); }, "https://example.org/news"},
        {"the store's page", [&] { rate->Click(); }, "https://example.org/store"},
        {"support", [&] { support->Click(); }, "https://example.org/help"},
        {"empty",
         [&] {
             // The first row needs this address, so the row that clears it has to stay last.
             open->URL.clear();
             open->Click();
         },
         ""},
    };
    for (const Case& c : cases) {
        // Without this the empty row would still see the support address left by the row before
        // it, and an ignored click could not be told from a wrong one.
        ClearLastOpenedUrl();
        c.click();
        EXPECT_EQ(LastOpenedUrl(), c.opened) << c.what;
    }
}

// Starts each test in scene 2 with scene 1 registered as a place to go. The builds map counts how
// often each scene's builder has run, which shows a load even where the active index alone would
// not.
class SceneButtonsTest : public ButtonsTest {
protected:
    void SetUp() override {
        // The index is captured by value because the builder runs long after the loop variable is
        // gone.
        for (int i : {1, 2})
            rt.Scenes().Register(i, "scene" + std::to_string(i), [this, i](Runtime&) { ++builds[i]; });
        rt.LoadSceneNow(2);
        buttons = &rt.CreateObject("Buttons");
        Frames(1);
    }
    std::map<int, int> builds;
    GameObject* buttons = nullptr;
};

TEST_F(SceneButtonsTest, RankButtonWithoutASceneLoaderChangesNothing) {
    buttons->AddComponent<GoToRank>()->MoveToScene(1);
    Seconds(3.0f);
    EXPECT_EQ(rt.ActiveSceneIndex(), 2);
    // Indexing the map adds a zero for a scene that was never built, so this reads 0 and not an
    // error.
    EXPECT_EQ(builds[1], 0);
}

TEST_F(SceneButtonsTest, RankButtonGoesThroughTheSceneLoader) {
    GameObject& shell = rt.CreateObject("Shell");
    // The loader has to carry the change from scene 2 to scene 1, so its object is kept alive
    // across the load.
    rt.KeepAlive(&shell);
    shell.AddComponent<SceneLoader>();
    buttons->AddComponent<GoToRank>()->MoveToScene(1);
    // Two frames are 1/16 s, too short for the bar to fill. The three seconds below are enough for
    // the whole change.
    Frames(2);
    EXPECT_EQ(rt.ActiveSceneIndex(), 2) << "the bar fills first";
    Seconds(3.0f);
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
}

TEST_F(SceneButtonsTest, HomeButtonGoesToTheMapAtOnce) {
    // No SceneLoader exists here, unlike in the test above: going home does not depend on one and
    // is done within a frame.
    buttons->AddComponent<GoToHome>()->MoveToScene();
    Frames(1);
    EXPECT_EQ(rt.ActiveSceneIndex(), GoToHome::kMapScene);
}

TEST_F(ButtonsTest, ToggleShowsAndHidesAndDelayedCallsReachAHiddenObject) {
    GameObject& g = rt.CreateObject("Panel");
    auto* toggle = g.AddComponent<GameObjectToggle>();
    toggle->Toggle();
    EXPECT_FALSE(g.ActiveSelf());
    toggle->Toggle();
    EXPECT_TRUE(g.ActiveSelf());
    // The argument is inverted: true hides the object.
    toggle->SetInvActive(true);
    EXPECT_FALSE(g.ActiveSelf());

    // Called while the object is hidden, so the delay must not depend on the object being active.
    // Seconds() rounds to whole frames: 0.4 s is 13 frames, 0.2 s is 6, and the 0.5 s delay is 16,
    // which falls between 13 and 19.
    toggle->SetActiveTrueDelay(0.5f);
    Seconds(0.4f);
    EXPECT_FALSE(g.ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(g.ActiveSelf());

    toggle->SetActiveFalseDelay(0.25f);
    rt.DestroyImmediate(&g);
    Seconds(0.5f);  // nothing left to hide: no crash
}

TEST_F(ButtonsTest, SetSpritePrefersTheInterfacePictureThenTheRenderer) {
    const SpritePtr star = MakeSprite("star");
    Canvas& canvas = CreateCanvas(rt, "Canvas");
    GameObject& ui = CreateUIElement(rt, "Ui", canvas.gameObject()).gameObject();
    UIImage* image = ui.AddComponent<UIImage>();
    SpriteRenderer* beside = ui.AddComponent<SpriteRenderer>();
    ui.AddComponent<GameObjectToggle>()->SetSprite(star);
    EXPECT_EQ(image->sprite, star);
    // With both components on one object only the image is written; the renderer keeps its empty
    // sprite.
    EXPECT_EQ(beside->sprite, nullptr);

    GameObject& world = rt.CreateObject("World");
    SpriteRenderer* r = world.AddComponent<SpriteRenderer>();
    world.AddComponent<GameObjectToggle>()->SetSprite(star);
    EXPECT_EQ(r->sprite, star);
    // With neither an image nor a renderer the call just has to return.
    rt.CreateObject("Bare").AddComponent<GameObjectToggle>()->SetSprite(star);
}

TEST_F(ButtonsTest, PanelButtonsShowAndHideTheirPanelAndSkipAMissingOne) {
    GameObject& panel = rt.CreateObject("Panel");
    panel.SetActive(false);
    GameObject& g = rt.CreateObject("Buttons");
    auto* opener = g.AddComponent<openPanel>();
    auto* closer = g.AddComponent<ClosePopUP>();
    // Panel and PopUP are still null here, so both calls must pass without effect. They are set
    // just below.
    opener->OpenPanel();
    closer->Close();
    opener->Panel = &panel;
    closer->PopUP = &panel;
    opener->OpenPanel();
    EXPECT_TRUE(panel.ActiveSelf());
    closer->Close();
    EXPECT_FALSE(panel.ActiveSelf());
}

}  // namespace
}  // namespace qv
