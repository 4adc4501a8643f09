// Every scene gives its windows the program's services: the advertising network's videos, the
// analytics, the window sounds.
#include "tests/assembled/assembled_game.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/services/local_ads_provider.h"
#include "progression/profile/profile_keys.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

using ProgramServices = AssembledGame;

// The search covers the whole list by exact text, so a match says the item occurs somewhere in it,
// not how often or in what order.
bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Walks one reward from start to end: three lives are stored before the map opens, the video is
// watched to its length and closed, and the stored count must then reach 4.
TEST_F(ProgramServices, AVideoWatchedFromTheMapsLifeShopGivesALife) {
    SetPref(ProfileKeys::kLife, 3);
    OpenMap();
    Click("MoreLifes");
    // Window may give null while the shop is not up yet, so the pointer is tested before IsVisible
    // on each try.
    ASSERT_TRUE(RunUntil([&] { return Window("lifeshop") && Window("lifeshop")->IsVisible(); }));
    Seconds(1.0f);  // the videos have loaded since the start
    Click("LifeShopWindow/VideoButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("LocalAdVideo"); }, 2.0f)) << "the video never came";
    // The length comes from the provider's default settings, so the wait follows them if they
    // change; the extra half second puts the press on the close button after the video's end.
    Seconds(LocalAdsSettings{}.videoSeconds + 0.5f);
    Click("LocalAdVideo/CloseButton");
    // The stored count is polled for up to two seconds instead of read once, and it must equal 4
    // exactly: 3 plus one life.
    ASSERT_TRUE(RunUntil([&] { return Pref(ProfileKeys::kLife) == 4; }, 2.0f));
    EXPECT_TRUE(Has(AnalyticsEvents(), "Watch_Ad_Reward"));
}

// Runs the same open, listen, close, listen sequence for one window per scene. A failed ASSERT
// inside the loop ends the whole test, so the cases after it do not run.
TEST_F(ProgramServices, WindowsOpenAndCloseWithTheirSoundsInEveryScene) {
    struct Case {
        int scene;
        std::string opener;  // empty: a window that opens by itself
        std::string window;  // the object that comes up
        std::string closer;
    };
    const std::vector<Case> cases = {
        {SceneIndex::Start, "SettingsButton", "SettingsWindow", "SettingsWindow/closeButton"},
        {SceneIndex::Map, "", "DailyRewardWindow", "DailyRewardWindow/ClaimButton"},
        {SceneIndex::Level, "", "MissionWindow", "MissionWindow/PlayButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        StartAt(c.scene);
        // The map and level cases have no opener, so nothing is pressed and the wait below relies
        // on the window coming up unasked.
        if (!c.opener.empty()) Click(c.opener);
        ASSERT_TRUE(RunUntil([&] { return Shows(c.window); }));
        Seconds(1.0f);
        EXPECT_TRUE(Has(PlayedSounds(), "window_open"));
        Click(c.closer);
        Seconds(1.0f);
        EXPECT_FALSE(Shows(c.window));
        EXPECT_TRUE(Has(PlayedSounds(), "window_close"));
        Restart();
    }
}

}  // namespace
}  // namespace qv::assembled

namespace qv::assembled {
namespace {

// Takes the banner's place once, then compares it with each button found in the scene.
TEST_F(ProgramServices, TheBannerShowsOnlyWhereItCoversNoControl) {
    StartAt(SceneIndex::AfterLastLevel);
    ASSERT_TRUE(RunUntil([&] { return Shows("LocalAdBanner/Banner"); }, 3.0f)) << "the banner never came";
    const Rect banner = Find("LocalAdBanner/Banner")->GetComponent<RectTransform>()->ScreenRect();
    for (Button* b : rt().FindObjectsOfType<Button>()) {
        const Rect r = b->gameObject().GetComponent<RectTransform>()->ScreenRect();
        // Width times height is the shared area. A button whose top edge only touches the banner's
        // bottom edge shares a height of 0, so the area is 0 and it passes.
        EXPECT_EQ(Rect::Intersect(r, banner).width * Rect::Intersect(r, banner).height, 0.0f)
            << b->gameObject().Name() << " lies under the banner";
    }
    // The scenes with controls along the bottom edge take it away.
    Click("MapButton");
    ASSERT_TRUE(RunUntilScene(SceneIndex::Map));
    // Checked as soon as the map is the current scene, with no time allowed for the banner to go.
    EXPECT_FALSE(Shows("LocalAdBanner/Banner"));
}

}  // namespace
}  // namespace qv::assembled

namespace qv::assembled {
namespace {

TEST_F(ProgramServices, TheMusicPlaysInEverySceneAndTheEndOfTheGameHasItsFanfare) {
    for (int scene : {SceneIndex::Start, SceneIndex::Map, SceneIndex::Level, SceneIndex::AfterLastLevel}) {
        SCOPED_TRACE(scene);
        StartAt(scene);
        Seconds(1.0f);
        EXPECT_TRUE(Has(PlayedSounds(), "music"));
        // Comparing the two booleans checks both directions: the fanfare must be heard after the
        // last level and must be absent in the other three scenes.
        EXPECT_EQ(Has(PlayedSounds(), "win"), scene == SceneIndex::AfterLastLevel);
        Restart();
    }
}

// Moves only the music slider, then checks both sliders and both stored volumes, so a shared value
// or a shared key would fail.
TEST_F(ProgramServices, TheSettingsSetTheMusicVolumeApartFromTheEffects) {
    StartAt(SceneIndex::Start);
    Click("SettingsButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("SettingsWindow"); }));
    ASSERT_TRUE(Shows("SettingsWindow/musicVolumeSlider"));
    Slider* music = Find("SettingsWindow/musicVolumeSlider")->GetComponent<Slider>();
    Slider* effects = Find("SettingsWindow/volumeSlider")->GetComponent<Slider>();
    // Dragged to the left end of the music slider.
    const Rect r = music->gameObject().GetComponent<RectTransform>()->ScreenRect();
    // The drag ends one pixel inside the left edge at the same height, so the value need not be
    // exactly 0; hence the bound of 0.2 below.
    Drag(r.Center(), {r.xMin() + 1.0f, r.Center().y});
    Seconds(0.5f);
    EXPECT_LT(music->Value(), 0.2f);
    EXPECT_FLOAT_EQ(effects->Value(), 1.0f);
    // The fallback of 1.0 makes a music volume that was never stored fail this check.
    EXPECT_LT(rt().Prefs().GetFloat("qv_volume_music", 1.0f), 0.2f);
    // Here the same fallback lets an effects volume that was never stored pass, since untouched
    // means full.
    EXPECT_FLOAT_EQ(rt().Prefs().GetFloat("qv_volume", 1.0f), 1.0f);
}

}  // namespace
}  // namespace qv::assembled
