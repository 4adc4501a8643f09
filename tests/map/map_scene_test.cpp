// The level map built as the game builds it, on a stored profile: which buttons are passed, active
// and locked, the stars they show, entering a level with and without lives, and "Play N".
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/board/game_board.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "platform/game_object.h"
#include "platform/memory_prefs.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/map/level_button.h"
#include "progression/map/map_controller.h"
#include "progression/map/next_level_button.h"
#include "progression/message_box.h"
#include "progression/profile/match_player.h"
#include "progression/profile/profile_keys.h"
#include "scenes/game_scenes.h"
#include "scenes/map_scene.h"

namespace qv {
namespace {

constexpr float kFrame = 1.0f / 35.0f;

// Stands in for the message window and keeps what would have been shown, so tests can check it
// without any UI.
class RecordingMessages final : public IMessageBox {
public:
    void ShowMessage(const std::string& caption, const std::string& text, float,
                     std::function<void()> closed) override {
        messages.push_back(caption + " " + text);
        // Calls back at once, as if the player had closed the message, so whatever the caller does
        // on closing happens within the same call.
        if (closed) closed();
    }
    void ShowPopUpByDescription(const std::string& description) override { popups.push_back(description); }
    std::vector<std::string> messages, popups;
};

// Builds a list of empty levels. The map tests depend on how many levels there are and on the
// unlimited flag, not on what the levels contain.
std::shared_ptr<GameConstructSet> Levels(int count, bool unlimited = false) {
    auto set = std::make_shared<GameConstructSet>();
    set->gOSet = std::make_shared<GameObjectsSet>();
    for (int i = 0; i < count; ++i) set->AddLevel(std::make_shared<LevelConstructSet>());
    set->unLimited = unlimited;
    return set;
}

// What a player could tell from one button. passed and active are never both true, and a locked
// button has both false.
struct Look {
    bool passed;     // no lock picture over it
    bool active;     // the lock picture shows the "play me" look
    int starsShown;  // star pictures visible
    int starsFull;   // of them, earned
};

class MapSceneTest : public ::testing::Test {
protected:
    // Named stand-ins for the pictures, so the looks can be told apart without painting them.
    void SetUp() override {
        SetSpriteProvider([this](const std::string& name) {
            // Keeps one sprite per name, so repeated requests return the same pointer. LookOf
            // relies on this when it compares sprites by identity.
            auto& s = sprites_[name];
            if (!s) {
                auto made = std::make_shared<Sprite>();
                made->name = name;
                s = made;
            }
            return s;
        });
    }

    // Stores a profile and builds the map on it. topPassed and the star indexes count from 0, so
    // -1 means nothing is passed and 4 means that levels 1 to 5 are. A test may call this again;
    // that replaces the runtime, so pointers into the earlier scene must be fetched anew.
    void Open(int levelCount, int topPassed, const std::vector<int>& stars, int lives = 5,
              bool unlimited = false) {
        rt_ = std::make_unique<Runtime>();
        // The memory prefs must be in place before the SetInt calls below, and those before the
        // scene is built, so that the map finds the profile when it starts.
        rt_->SetPrefs(std::make_unique<MemoryPrefs>());
        PlayerPrefs::SetInt(ProfileKeys::kTopPassedLevel, topPassed);
        PlayerPrefs::SetInt(ProfileKeys::kLife, lives);
        for (std::size_t i = 0; i < stars.size(); ++i)
            PlayerPrefs::SetInt(ProfileKeys::LevelStars(static_cast<int>(i)), stars[i]);
        levels_ = Levels(levelCount, unlimited);
        GameConstructSet::SetInstance(levels_);
        map_ = BuildMapScene(*rt_, levels_, GameScenesOptions{});
        // The recorders are attached before the first step, so nothing the map reports or loads
        // while starting up is lost.
        map_->messages = &messages_;
        map_->loadScene = [this](int index) { loaded_.push_back(index); };
        // Gives the new scene a few frames to start and lay itself out before a test reads it.
        for (int i = 0; i < 5; ++i) rt_->Step(kFrame);
    }

    // Takes the number printed on the button, counting from 1, and reads the look from the
    // pictures: a hidden lock means passed, a visible lock with the active sprite means active,
    // and any other lock means locked. Only visible stars are counted, and the full ones among
    // them separately.
    Look LookOf(int number) const {
        LevelButton* b = map_->MapLevelButtons.at(static_cast<std::size_t>(number - 1)).Get();
        Look look{};
        UIImage* lock = b->lockImage.Get();
        look.passed = !lock->gameObject().ActiveSelf();
        look.active = !look.passed && lock->sprite == b->ActiveButtonSprite;
        for (const Ref<UIImage>* s : {&b->LeftStar, &b->MiddleStar, &b->RightStar}) {
            if (!(*s)->gameObject().ActiveSelf()) continue;
            ++look.starsShown;
            if ((*s)->sprite == b->fullStar) ++look.starsFull;
        }
        return look;
    }

    void TearDown() override {
        // Ends the scene while messages_ and loaded_, which the map points to, still exist; as
        // members they would be destroyed before rt_. The provider goes next, because its lambda
        // holds this.
        rt_.reset();
        SetSpriteProvider(nullptr);
    }

    std::map<std::string, SpritePtr> sprites_;
    std::unique_ptr<Runtime> rt_;
    std::shared_ptr<GameConstructSet> levels_;
    MapController* map_ = nullptr;
    RecordingMessages messages_;
    std::vector<int> loaded_;
};

TEST_F(MapSceneTest, NewProfileHasTheFirstButtonActiveAndTheRestLocked) {
    Open(30, -1, {});
    ASSERT_EQ(map_->MapLevelButtons.size(), 30u);
    Look first = LookOf(1);
    EXPECT_TRUE(first.active);
    EXPECT_EQ(first.starsShown, 0);
    for (int k = 2; k <= 30; ++k) {
        Look l = LookOf(k);
        EXPECT_FALSE(l.passed || l.active) << k;
        EXPECT_EQ(l.starsShown, 0) << k;
        // Locked buttons must refuse clicks as well as look locked.
        EXPECT_FALSE(map_->MapLevelButtons[static_cast<std::size_t>(k - 1)]->Interactable) << k;
    }
    EXPECT_EQ(map_->ActiveButton.Get(), map_->MapLevelButtons[0].Get());
    // Numbers run along the road from 1, the first section's buttons first.
    EXPECT_EQ(map_->MapLevelButtons[20]->numberText->text, "21");
    // 30 levels need more than one map section, which is why the numbering check above looks at a
    // button as far along as 21.
    EXPECT_EQ(map_->biomesCount, 2);
}

TEST_F(MapSceneTest, PassedLevelsShowTheirStarsAndTheNextIsActive) {
    // Level 4 is passed with 0 stars, so it must show three empty places, unlike a level not yet
    // passed, which shows none.
    Open(30, 4, {3, 2, 1, 0, 3});
    const int earned[] = {3, 2, 1, 0, 3};
    for (int k = 1; k <= 5; ++k) {
        Look l = LookOf(k);
        EXPECT_TRUE(l.passed) << k;
        // Passed levels show three star places; the earned ones are full.
        EXPECT_EQ(l.starsShown, 3) << k;
        EXPECT_EQ(l.starsFull, earned[k - 1]) << k;
    }
    EXPECT_TRUE(LookOf(6).active);
    EXPECT_FALSE(LookOf(7).passed || LookOf(7).active);
    EXPECT_EQ(map_->ActiveButton.Get(), map_->MapLevelButtons[5].Get());
}

TEST_F(MapSceneTest, EveryLevelPassedShowsEveryButtonPassedWithItsStars) {
    // The last passed index, 24, is also the last level, so no button is left to become active.
    // ActiveButton must still point somewhere, and it stays on the last button.
    Open(25, 24, std::vector<int>(25, 3));
    EXPECT_TRUE(LookOf(25).passed);
    EXPECT_EQ(LookOf(25).starsFull, 3);
    EXPECT_TRUE(LookOf(24).passed);
    // The player's picture stands at the last level.
    EXPECT_EQ(map_->ActiveButton.Get(), map_->MapLevelButtons.back().Get());
}

TEST_F(MapSceneTest, EnteringALevelNeedsALifeUnlessLivesAreUnlimited) {
    struct Case {
        int lives;
        bool unlimited;
        bool enters;
    } cases[] = {{3, false, true}, {0, true, true}, {0, false, false}};
    // Each round clears the recorders and opens a new map, so nothing carries over from the case
    // before.
    for (const Case& c : cases) {
        messages_ = {};
        loaded_.clear();
        Open(10, 2, {}, c.lives, c.unlimited);
        // The flag is static and survives a new Open, so it is cleared here to show that the click
        // is what sets it.
        GameBoard::showLevelMission() = false;
        // Button index 1 is level 2, already passed with topPassed 2, so this replays an old
        // level.
        map_->MapLevelButtons[1]->button->onClick.Invoke();
        // Expected in all three cases, so the chosen level is stored even when the player is
        // turned away for lack of lives.
        EXPECT_EQ(MatchPlayer::CurrentLevel(), 1);
        if (c.enters) {
            EXPECT_EQ(loaded_, std::vector<int>{SceneIndex::Level});
            EXPECT_TRUE(GameBoard::showLevelMission());
            EXPECT_TRUE(messages_.messages.empty());
        } else {
            EXPECT_TRUE(loaded_.empty());
            EXPECT_EQ(messages_.messages, std::vector<std::string>{"Sorry! You have no lifes."});
            EXPECT_EQ(messages_.popups, std::vector<std::string>{"lifeshop"});
        }
    }
}

TEST_F(MapSceneTest, PlayNextGoesPastTheLastLevelToTheClosingScene) {
    // The stored progress lies far beyond the 10 levels built, so the next index is 140 + 1 = 141
    // and the click must lead to the closing scene instead of a level.
    Open(10, 140, {});
    auto* next = rt_->FindObjectOfType<NextLevelButton>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->nextLevel, 141);
    std::vector<int> loaded;
    next->loadScene = [&](int i) { loaded.push_back(i); };
    next->Click();
    EXPECT_EQ(loaded, std::vector<int>{NextLevelButton::kAfterLastLevelScene});

    Open(10, 3, {});
    // Looked up again because the earlier button belonged to the scene that Open has just
    // replaced; the recorder is attached again for the same reason.
    next = rt_->FindObjectOfType<NextLevelButton>();
    // Index and label differ by one: topPassed 3 makes index 4 next, shown as "Play 5", and
    // CurrentLevel below is 4.
    EXPECT_EQ(next->levelNumber->text, "Play 5");
    loaded.clear();
    next->loadScene = [&](int i) { loaded.push_back(i); };
    next->Click();
    EXPECT_EQ(loaded, std::vector<int>{NextLevelButton::kLevelFromMapScene});
    EXPECT_EQ(MatchPlayer::CurrentLevel(), 4);
}

TEST_F(MapSceneTest, ScrollsTowardsTheActiveButton) {
    Open(140, -1, {});
    // With the 5 frames in Open this makes 25 frames, about 0.7 seconds, for the scrolling to
    // settle.
    for (int i = 0; i < 20; ++i) rt_->Step(kFrame);
    // Read before the second Open, which replaces map_.
    const float low = map_->ActiveButtonScrollTarget();
    Open(140, 130, {});
    for (int i = 0; i < 20; ++i) rt_->Step(kFrame);
    const float high = map_->ActiveButtonScrollTarget();
    // The first levels are at the bottom of the map (0), the last ones at the top (1).
    EXPECT_LT(low, 0.05f);
    EXPECT_GT(high, 0.9f);
    // The target is capped at 1, the top of the map, before comparing, so a target past the end
    // still matches a view resting at the top.
    EXPECT_NEAR(map_->sRect->VerticalNormalizedPosition(), std::min(1.0f, high), 0.02f);
}

}  // namespace
}  // namespace qv
