// Every window the game opens, with the longest texts it can hold (the longest name a player may
// type, the largest counts, the longest mission, reward and message), keeps its texts inside their
// boxes and on their panels, and every screen keeps them on the screen: laid out as the window
// lays them out, with its own font, at the design size and at a phone's.
#include "tests/assembled/assembled_game.h"
#include "tests/assembled/text_in_boxes.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_construct_set.h"
#include "platform/game_object.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/scroll_rect.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/services/ads_control.h"
#include "presentation/services/fb_holder.h"
#include "presentation/services/local_login_dialog.h"
#include "presentation/tutorial/tutorial_topics.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "progression/profile/match_player.h"
#include "progression/profile/profile_keys.h"
#include "progression/quests/achievement.h"
#include "progression/quests/achievements_controller.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

// The widest name the login takes: as many of the widest letter as it keeps.
const std::string kLongestName(LocalLoginDialog::kMaxNameBytes, 'W');

class TextLayout : public AssembledGame {
protected:
    void SetUp() override {
        AssembledGame::SetUp();
        std::string error;
        ASSERT_TRUE(boxes.Ready(error)) << error;
    }

    // What shows now keeps its texts in place; every window up is counted as seen.
    void ExpectTextsInPlace(const std::string& what) {
        for (PopUpsController* w : rt().FindObjectsOfType<PopUpsController>()) {
            if (w->IsVisible() && !w->IsClosing()) seen.insert(w->description);
        }
        std::string listed;
        for (const std::string& p : boxes.Problems(rt())) listed += "\n  " + p;
        EXPECT_TRUE(listed.empty()) << what << ":" << listed;
    }
    // The windows the scene can open, for the count of those seen at the end.
    void NoteWindowsOfScene() {
        if (GuiController* gui = GuiController::Instance()) {
            for (const Template& t : gui->templates) offered.insert(t.name);
            offered.insert(gui->messageTemplate.name);
        }
    }
    // Opens the window (by its button or by description), checks it once it stands, closes it.
    void CheckWindow(const std::string& name, const std::function<void()>& open) {
        SCOPED_TRACE(name);
        open();
        ASSERT_TRUE(RunUntil([&] { return Shows(name) && Settled(); }, 5.0f)) << name << " never stood open";
        ExpectTextsInPlace(name);
    }
    void Close() {
        CloseAdvertisement();
        Press(ShortcutReady(rt(), Key::Escape) ? Key::Escape : Key::Enter);
        ASSERT_TRUE(RunUntilNoWindow());
    }
    // Every window up has finished opening (nothing is still fading or sliding in).
    bool Settled() { return Unsettled().empty(); }
    std::string Unsettled() {
        std::string names;
        for (PopUpsController* w : rt().FindObjectsOfType<PopUpsController>()) {
            if (!w->gameObject().ActiveInHierarchy() || w->gameObject().IsDestroying()) continue;
            if (!w->IsVisible() && !w->IsClosing()) names += w->gameObject().Name() + " ";
        }
        return names;
    }
    GuiController& Windows() {
        GuiController* gui = GuiController::Instance();
        EXPECT_NE(gui, nullptr);
        return *gui;
    }
    // The level whose mission says the most, and the first level played against the clock.
    int LevelWithLongestMission() const {
        int best = 0;
        std::size_t longest = 0;
        for (int i = 0; i < levels->LevelCount(); ++i) {
            const std::size_t n = levels->GetLevelConstructSet(i)->LevelMission().Description().size();
            if (n > longest) longest = n, best = i;
        }
        return best;
    }
    int FirstTimedLevel() const {
        for (int i = 0; i < levels->LevelCount(); ++i)
            if (levels->GetLevelConstructSet(i)->LevelMission().IsTimeLevel()) return i;
        return 0;
    }

    // The level and the scene's end windows over it, the mission window first.
    void CheckLevel(int index) {
        SCOPED_TRACE("level " + std::to_string(index + 1));
        PassLevels(index);
        SetPref(ProfileKeys::kCoins, 0);  // the booster shops' "not enough coins"
        StartAt(SceneIndex::Level);
        NoteWindowsOfScene();
        CheckWindow("MissionWindow", [] {});
        Click("MissionWindow/PlayButton");
        // The level's new tutorial cards, if it has any, come before play.
        for (int card = 0; card < 10 && RunUntil([&] { return Shows("TutorialCard/doneButton"); }, 1.0f);
             ++card) {
            ExpectTextsInPlace("a new tutorial card");
            Click("TutorialCard/doneButton");
            Frames(2);
        }
        ASSERT_TRUE(RunUntilNoWindow());
        Seconds(1.0f);
        // The largest score a level can reach on its counter.
        MatchPlayer::Instance()->SetScore(9'999'999);
        Seconds(0.7f);
        ExpectTextsInPlace("level");
        // A shop for each booster the player has none of, and its answer to a purchase without coins.
        for (const auto& name : {"Rainbow", "Line", "Armageddon", "Fireball", "Bomb", "Multicolor", "Eye"}) {
            const std::string button = std::string("BoosterButton_") + name;
            if (TextsOf(button + "/Count") != "+") continue;
            CheckWindow("BoosterShopWindow", [&] { Click(button); });
            CheckWindow("MessageWindow", [&] { Click("BoosterShopWindow/BuyButton"); });
            Press(Key::Enter);
            Close();
        }
        CheckWindow("MessageWindow", [&] { Click("LeaveButton"); });
        Close();
        CheckWindow("SettingsWindow", [&] { Click("SettingsButton"); });
        Close();
        CheckWindow("PauseWindow", [&] { Click("PauseButton"); });
        Close();
        for (const char* window : {"almost", "failed", "victory"}) {
            CheckWindow(window == std::string("almost")   ? "AlmostWindow"
                        : window == std::string("failed") ? "LossWindow"
                                                          : "VictoryWindow",
                        [&] { Windows().ShowPopUpByDescription(window); });
            // The victory's stars fly in after it opens.
            Seconds(2.0f);
            ExpectTextsInPlace(window);
            CloseAdvertisement();
        }
        Restart();
    }

    TextInBoxes boxes;
    std::set<std::string> seen, offered;
};

TEST_F(TextLayout, EveryWindowKeepsItsLongestTextsInsideTheirBoxes) {
    // The title, its settings with every tutorial card (all seen, so the settings leaf through
    // them), the login with the longest name and the question before quitting.
    for (const TutorialTopic& topic : TutorialTopics()) SetPref("tutorial_seen_" + topic.id, 1);
    StartAt(SceneIndex::Start);
    NoteWindowsOfScene();
    Seconds(1.0f);
    ExpectTextsInPlace("title");
    CheckWindow("SettingsWindow", [&] { Click("SettingsButton"); });
    // The keys window asking for a key, then saying the longest of what a key took from another.
    CheckWindow("KeysWindow", [&] {
        Click("SettingsWindow/keysButton");
        Frames(2);
        Click("KeysWindow/aimleftKeys");
    });
    Press(Key::Shift);
    ExpectTextsInPlace("keys window: " + TextsOf("KeysWindow/notice"));
    Click("KeysWindow/defaultKeysButton");
    Click("KeysWindow/closeButton");
    ASSERT_TRUE(RunUntil([&] { return !Shows("KeysWindow"); }));
    CheckWindow("TutorialCard", [&] { Click("SettingsWindow/tipsButton"); });
    for (std::size_t page = 1; page < TutorialTopics().size(); ++page) {
        Click("TutorialCard/nextButton");
        Frames(2);
        ExpectTextsInPlace("tutorial card " + std::to_string(page + 1));
    }
    Click("TutorialCard/doneButton");
    ASSERT_TRUE(RunUntil([&] { return !Shows("TutorialCard"); }));
    // The settings made way for the cards.
    if (Shows("SettingsWindow")) Close();
    ASSERT_TRUE(RunUntilNoWindow());
    CheckWindow("LocalLoginDialog", [&] {
        Click("LoginButton");
        Frames(2);
        Type(kLongestName);
    });
    Press(Key::Enter);
    ASSERT_TRUE(RunUntil([&] { return FBholder::IsLogined() && !ModalUp(); }));
    Seconds(0.5f);
    ExpectTextsInPlace("title, logged in");
    if (Shows("QuitButton")) {
        CheckWindow("MessageWindow", [&] { Press(Key::Escape); });
        Press(Key::Escape);
        ASSERT_TRUE(RunUntilNoWindow());
    }
    Restart(true);

    // The map of a player well on, logged in with that name, rich and one life short: the windows
    // that come up by themselves (the daily reward, the chests), then every one its buttons open.
    PassLevels(24, 3);
    SetPref("cheststarsforest", 30);
    SetPref(ProfileKeys::kCoins, 99'999'999);
    SetPref(ProfileKeys::kLife, 4);
    StartAt(SceneIndex::Map);
    NoteWindowsOfScene();
    for (int i = 0; i < 10 && RunUntil([&] { return ModalUp() && ShortcutReady(rt(), Key::Enter); }, 12.0f);
         ++i) {
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
        Seconds(1.5f);  // a chest's rewards fly to their shelves
        ExpectTextsInPlace(TopModalLayer(rt())->gameObject().Name());
        Press(Key::Enter);
        Seconds(0.5f);
    }
    ASSERT_TRUE(RunUntilNoWindow()) << (TopWindow() ? TopWindow()->gameObject().Name() : "a layer");
    ASSERT_TRUE(FBholder::IsLogined()) << "the login of the last run is taken up again";
    Seconds(0.5f);
    ExpectTextsInPlace("map");
    // The timed reward's result cards, one at a time.
    for (int i = 1; i <= 5; ++i) {
        GameObject* card = Find("MapCanvas")->FindChild("RewardPanel" + std::to_string(i));
        ASSERT_NE(card, nullptr);
        card->SetActive(true);
        ExpectTextsInPlace(card->Name());
        card->SetActive(false);
    }

    // Every quest of the game in the quest list's rows, a window's worth at a time.
    CheckWindow("QuestsWindow", [&] { Click("QuestsButton"); });
    {
        GameObject* rows = Find("QuestsWindow/LinesParent");
        ASSERT_NE(rows, nullptr);
        const std::vector<Achievement*> quests = AchievementsController::Instance()->AllQuests();
        for (std::size_t first = 0; first < quests.size(); first += 5) {
            for (const auto& row : rows->Children()) rt().Destroy(row.get());
            for (std::size_t i = first; i < std::min(first + 5, quests.size()); ++i)
                quests[i]->CreateGuiLine(rows);
            Frames(2);
            ExpectTextsInPlace("quests " + std::to_string(first + 1) + " on");
        }
    }
    Close();
    // A replacement asks first; the fourth of the day is refused, with the reason.
    for (int i = 0; i < 4; ++i) {
        Click("QuestsButton");
        ASSERT_TRUE(RunUntil([&] { return Shows("QuestsWindow/RenewButton") && Settled(); }));
        CheckWindow("MessageWindow", [&] { Click("QuestsWindow/RenewButton"); });
        Press(Key::Enter);
        ASSERT_TRUE(RunUntil([&] { return !Shows("MessageWindow") && Settled(); })) << "the message stays up";
        Close();
    }

    // The leaderboard's rows from the top to the bottom, the player's own among them, and the prizes.
    CheckWindow("LeaderboardWindow", [&] { Click("LeaderboardButton"); });
    {
        auto* list = Find("LeaderboardWindow/Scores")->GetComponent<ScrollRect>();
        for (float at = 1.0f; at >= -0.01f; at -= 0.1f) {
            list->SetVerticalNormalizedPosition(std::max(0.0f, at));
            Frames(1);
            ExpectTextsInPlace("leaderboard at " + std::to_string(at));
        }
        GameObject* panel = Find("LeaderboardWindow/LeaderboardPanel");
        for (int place = 1; place <= 4; ++place) {
            GameObject* prize = panel->FindChild("Panel" + std::to_string(place));
            ASSERT_NE(prize, nullptr);
            prize->SetActive(true);
            ExpectTextsInPlace(prize->Name());
            prize->SetActive(false);
        }
    }
    Close();

    // The life shop counting down to the next life, its question before spending coins, a video.
    MatchPlayer::Instance()->SetLifesCount(4);
    Frames(2);
    CheckWindow("LifeShopWindow", [&] { Click("MoreLifes"); });
    CheckWindow("MessageWindow", [&] { Click("LifeShopWindow/BuyButton"); });
    Press(Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return !Shows("MessageWindow") && Settled(); }));
    CheckWindow("LocalAdVideo", [&] { Click("LifeShopWindow/VideoButton"); });
    CloseAdvertisement();
    ASSERT_TRUE(RunUntil([&] { return !Shows("LocalAdVideo") && Settled(); }));
    Close();
    CheckWindow("ShopLifeWindow", [&] { Windows().ShowPopUpByDescription("ShopLife"); });
    Close();
    CheckWindow("ChestWindow_Quest chest", [&] { Windows().ShowPopUpByDescription("questchest"); });
    Close();
    // No life left: the message, then the life shop.
    MatchPlayer::Instance()->SetLifesCount(0);
    CheckWindow("MessageWindow", [&] { Click("NextLevelButton"); });
    Press(Key::Enter);
    ASSERT_TRUE(RunUntilNoWindow(20.0f) || Shows("LifeShopWindow"));
    if (Shows("LifeShopWindow")) Close();
    // The loading window on the way into a level.
    MatchPlayer::Instance()->SetLifesCount(5);
    Click("NextLevelButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("LoadingWindow"); }));
    Frames(3);
    ExpectTextsInPlace("LoadingWindow");
    seen.insert("LoadingWindow");
    Restart(true);

    // The level with the longest mission, then a level against the clock.
    CheckLevel(LevelWithLongestMission());
    CheckLevel(FirstTimedLevel());

    // An advertisement between levels, and the scene after the last level.
    services.everyAdKind = true;
    StartAt(SceneIndex::AfterLastLevel);
    Seconds(1.0f);
    ExpectTextsInPlace("after the last level");
    if (auto ads = rt().FindObjectsOfType<AdsControl>(); !ads.empty()) {
        CheckWindow("LocalAdInterstitial", [&] { ads.front()->ShowInterstitial(nullptr, nullptr); });
        CloseAdvertisement();
    }

    std::vector<std::string> missed;
    for (const std::string& window : offered)
        if (!seen.count(window)) missed.push_back(window);
    EXPECT_EQ(missed, std::vector<std::string>{})
        << "windows the scenes can open that the walk never checked";
}

}  // namespace
}  // namespace qv::assembled
