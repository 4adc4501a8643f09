// The owl beside the launcher: the one the mission window shows is the one that stands there, its
// gauge reads empty at no charge and fills with falling bubbles, and its ball arrives with its name.
#include "tests/assembled/assembled_game.h"

#include "levelplay/board/game_events.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/text_renderer.h"
#include "platform/ui/ui_image.h"
#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"
#include "shooting/character/charge_gauge_fill.h"
#include "shooting/character/level_owls.h"

namespace qv::assembled {
namespace {

class LevelCharacter : public AssembledGame {
protected:
    void OpenMission(int levelsPassed) {
        if (levelsPassed > 0) PassLevels(levelsPassed);
        StartAt(SceneIndex::Map);
        ASSERT_TRUE(RunUntil([&] { return Reachable("NextLevelButton"); }));
        Click("NextLevelButton");
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
    }
    std::string MissionPicture() {
        GameObject* character = Find("MissionWindow/Character");
        UIImage* image = character ? character->GetComponent<UIImage>() : nullptr;
        return image && image->sprite ? image->sprite->name : std::string();
    }
    // The characters standing by the launcher.
    std::string Standing() {
        std::string names;
        for (const char* name : {"Owl", "Snowy"})
            if (Shows(name)) names += std::string(names.empty() ? "" : " ") + name;
        return names;
    }
    void Play() {
        Click("MissionWindow/PlayButton");
        ASSERT_TRUE(RunUntil([&] { return TopWindow() == nullptr; }));
    }
};

struct ChosenOwl {
    int levelsPassed;
    bool swap;  // press ">" in the mission window
    const char* picture;
    const char* standing;
};

class ChosenCharacter : public LevelCharacter, public testing::WithParamInterface<ChosenOwl> {};

TEST_P(ChosenCharacter, TheOwlShownInTheMissionWindowIsTheOneByTheLauncher) {
    const ChosenOwl c = GetParam();
    OpenMission(c.levelsPassed);
    if (c.swap) Click("MissionWindow/NextButton");
    Frames(2);
    EXPECT_EQ(MissionPicture(), c.picture);
    EXPECT_EQ(Standing(), c.standing);
    Play();
    EXPECT_EQ(Standing(), c.standing);
}

// Each owl arrives on a level of its own: none before the brown one's, then only the brown one
// until the snowy owl joins.
INSTANTIATE_TEST_SUITE_P(Levels, ChosenCharacter,
                         testing::Values(ChosenOwl{0, false, "", ""},
                                         ChosenOwl{kOwlFromLevel, false, "character_owl", "Owl"},
                                         ChosenOwl{kSnowyOwlFromLevel - 1, false, "character_owl", "Owl"},
                                         ChosenOwl{kSnowyOwlFromLevel, false, "character_owl", "Owl"},
                                         ChosenOwl{kSnowyOwlFromLevel, true, "character_snowy", "Snowy"}));

TEST_F(LevelCharacter, TheGaugeIsLabelledEmptyAtNoChargeAndTheBallArrivesWithItsName) {
    OpenMission(kOwlFromLevel);
    Play();
    EXPECT_EQ(Find("Owl/ChargeLabel")->GetComponent<TextRenderer>()->text, "Heavy ball");
    auto* gauge = Find("Owl")->GetComponent<ChargeGaugeFill>();
    SpriteRenderer* fill = Find("Owl/ChargeGaugeFill")->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(gauge->Share(), 0.0f);
    EXPECT_FALSE(fill->IsActiveAndEnabled()) << "nothing of the fill shows at no charge";

    for (int i = 0; i < 10; ++i) GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(10);
    Frames(2);
    EXPECT_NEAR(gauge->Share(), 0.5f, 1e-4f);
    EXPECT_TRUE(fill->IsActiveAndEnabled());
    EXPECT_NEAR(fill->size.y, 0.35f, 1e-3f);

    for (int i = 0; i < 10; ++i) GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(10);
    bool named = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (TextRenderer* t : rt().FindObjectsOfType<TextRenderer>()) named |= t->text == "Heavy ball!";
            return named;
        },
        1.0f));
    Frames(2);
    EXPECT_FLOAT_EQ(gauge->Share(), 0.0f) << "the charge is spent on the throw";
}

}  // namespace
}  // namespace qv::assembled
