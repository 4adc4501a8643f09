// Advertisements between levels are the player's choice: none on a fresh install, shown once the
// settings switch is on (and the choice is stored); a run with --ads named shows them regardless.
#include "tests/assembled/assembled_game.h"

#include "presentation/services/interstitial_choice.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

class Interstitials : public AssembledGame {
protected:
    // Goes from the map to the title and back so many times; true when an interstitial showed.
    bool VisitMap(int times) {
        bool shown = false;
        for (int i = 0; i < times; ++i) {
            Press(Key::Escape);
            if (!RunUntilScene(SceneIndex::Start)) return shown;
            Press(Key::Enter);
            if (!RunUntil([&] {
                    shown |= Shows("LocalAdInterstitial");
                    return Scene() == SceneIndex::Map && !Shows("LoadingWindow");
                }))
                return shown;
            for (int f = 0; f < 90 && !shown; ++f) {
                Frames(1);
                shown |= Shows("LocalAdInterstitial");
            }
            if (shown) return true;
        }
        return shown;
    }
};

TEST_F(Interstitials, NoneUntilThePlayerTurnsThemOnInTheSettings) {
    OpenMap();
    EXPECT_FALSE(VisitMap(5)) << "a fresh install shows no advertisement between levels";

    Click("SettingsButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("SettingsWindow/interstitialsToggle"); }));
    Click("SettingsWindow/interstitialsToggle");
    EXPECT_EQ(Pref(kInterstitialsKey), 1) << "the choice is stored at once";
    Click("SettingsWindow/closeButton");
    ASSERT_TRUE(RunUntil([&] { return !Shows("SettingsWindow"); }));
    EXPECT_TRUE(VisitMap(5));
}

TEST_F(Interstitials, TheStoredChoiceHoldsAfterARestart) {
    SetPref(kInterstitialsKey, 1);
    OpenMap();
    EXPECT_TRUE(VisitMap(5));
}

TEST_F(Interstitials, ARunThatNamesTheAdsShowsThemWhateverWasChosen) {
    services.everyAdKind = true;
    OpenMap();
    EXPECT_TRUE(VisitMap(5));
}

}  // namespace
}  // namespace qv::assembled
