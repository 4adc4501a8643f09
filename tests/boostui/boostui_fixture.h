/*
 * Puts boosters, a paying profile and the footer's buttons on top of the popup fixture, so that a
 * test can tap a button and watch windows, counters and coins respond. SetUp makes the boosters
 * from a small catalog and sends their window requests to the scene's GUI. A test then calls
 * BuildFooter if it needs buttons, and uses the lookup helpers to find them and any open window.
 * The boosters are static, so they are cleared both before and after each test.
 */
#pragma once
// The level footer's booster buttons and the booster shop over the scene's window controller,
// with two boosters of a small catalog and a profile that pays.

#include <memory>
#include <string>
#include <vector>

#include "levelplay/data/game_objects_set.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/gui_booster_helper.h"
#include "presentation/hud/level_hud_setup.h"
#include "presentation/windows/booster_shop_window.h"
#include "shooting/boosters/booster.h"
#include "tests/popups/popups_fixture.h"
#include "tests/progression/progression_fixture.h"

namespace qv::testing_boostui {

inline BoosterKind Kind(const std::string& name, const std::string& behaviour, const std::string& picture) {
    BoosterKind k;
    k.name = name;
    k.ballTemplate = behaviour;
    k.picture = picture;
    return k;
}

class BoostUiTest : public testing_popups::PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        Booster::ClearAll();
        // One level past the first booster level, so the shop is reachable unless a test lowers
        // the level.
        MatchPlayer::CurrentLevel() = Booster::kFirstBoosterLevel + 1;
        player = rt.CreateObject("MatchPlayer").AddComponent<MatchPlayer>();
        player->gcSet = testing::MakeCatalog();
        catalog = std::make_shared<GameObjectsSet>();
        // The tests address boosters by position: index 0 is Rainbow and index 1 is Line.
        catalog->boosterObjects = {Kind("Rainbow", "RainbowBallFunc", "booster_rainbow"),
                                   Kind("Line", "BoosterFuncLineburst", "booster_lineburst")};
        boosters = Booster::FromCatalog(*catalog);
        GuiController* g = gui;
        // Captures the GUI pointer by value and not the fixture, because the callback is stored
        // statically.
        Booster::CreateWindow() = [g](const Template& w) { g->CreateWindow(w); };
        Frame();
    }
    void TearDown() override {
        Booster::ClearAll();
        PopupsTest::TearDown();
    }

    // The level's head-up display with the footer's buttons made, as the level scene has it.
    void BuildFooter(BoosterShopSettings shop = {}) {
        // Uses whatever catalog is set at the time of the call, so a test that replaces the
        // catalog must do so first. The button factory has to be in the settings before the panel
        // is created.
        LevelHudSettings settings;
        settings.goSet = catalog;
        settings.createBoosterButton = MakeBoosterButtonFactory(BoosterShopWindows(shop));
        hud = BuildLevelHud(rt, player, nullptr, settings);
        hud.footer->CreateBoostersPanel();
        Frame();
    }
    GuiBoosterHelper* ButtonOf(const Booster* b) const {
        for (auto* h : rt.FindObjectsOfType<GuiBoosterHelper>())
            if (h->booster == b) return h;
        return nullptr;
    }
    // A missing button gives a text no counter shows, so it cannot pass for a wrong or empty
    // count.
    std::string Counter(const Booster* b) const {
        GuiBoosterHelper* h = ButtonOf(b);
        return h && h->counterText ? h->counterText->text : "<no button>";
    }
    bool Ringed(const Booster* b) const {
        GuiBoosterHelper* h = ButtonOf(b);
        return h && h->activeMark && h->activeMark->gameObject().ActiveSelf();
    }
    // The assertion leaves only this helper; the calling test is marked failed but carries on.
    void Press(const Booster* b) {
        GuiBoosterHelper* h = ButtonOf(b);
        ASSERT_NE(h, nullptr);
        Tap(h->button.Get());
    }
    template <class W>
    W* Open() const {
        for (PopUpsController* w : gui->GetAllPopUps())
            if (auto* t = dynamic_cast<W*>(w)) return t;
        return nullptr;
    }
    // Messages already closing are skipped, so one that was just dismissed does not count as
    // shown.
    WarningMessController* Message(const std::string& caption) const {
        for (auto* m : rt.FindObjectsOfType<WarningMessController>())
            if (m->Caption() == caption && !m->IsClosing()) return m;
        return nullptr;
    }
    // Accepts a null window and returns null, as it does when the child or its Button is missing.
    Button* ButtonNamed(PopUpsController* w, const std::string& name) const {
        GameObject* g = w ? w->gameObject().FindChild(name) : nullptr;
        return g ? g->GetComponent<Button>() : nullptr;
    }

    MatchPlayer* player = nullptr;
    std::shared_ptr<GameObjectsSet> catalog;
    std::vector<Booster*> boosters;
    LevelHud hud;
};

}  // namespace qv::testing_boostui
