// Boosters and the character installed in the real level scene: the free booster of level 4, its
// ball loaded into the real launcher and a keyboard shot that spends it and a move.

#include <gtest/gtest.h>

#include <string>

#include "art/sprite_library.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/result/win_controller.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "presentation/input/keyboard_aim.h"
#include "progression/profile/match_player.h"
#include "scenes/level_scene.h"
#include "shooting/boosters/booster.h"
#include "shooting/boosters/booster_funcs.h"
#include "shooting/boosters/booster_setup.h"
#include "shooting/character/game_character.h"
#include "shooting/flight/booster_func.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv {
namespace {

// Plays one booster shot through the whole level scene, built from the content files and driven by
// simulated keys. It loads the rainbow, fires it, and then checks the booster's count, the
// reported spending, the moves left and the bubble that returns to the launcher. Frames are
// stepped by hand in bounded loops, so a stalled level fails a check instead of hanging. The art,
// runtime and scene live in an inner block and are gone before the final check and the static
// clean-up.
TEST(LevelSceneBoosterTest, TheFreeRainbowOfLevelFourIsLoadedShotAndSpent) {
    const std::string content = QV_SOURCE_CONTENT;
    auto catalog = LoadCatalogFile(content + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    auto levels = LoadLevelListFile(content + "/levels.json", catalog.value());
    ASSERT_TRUE(levels) << levels.error();
    {
        // Declared before the runtime, so it is destroyed after it and the sprites outlast the
        // objects that show them.
        SpriteLibrary art;
        art.Install();
        Runtime rt;
        // Must be set before the scene is built, since the free booster checked below belongs to
        // level 4.
        MatchPlayer::CurrentLevel() = 4;
        LevelSceneConfig config;
        config.levels = levels.value();
        config.saveData = false;
        // The scene installs the boosters and its two characters itself.
        LevelScene scene = BuildLevelScene(rt, config);
        ASSERT_EQ(rt.FindObjectsOfType<GameCharacter>(true).size(), 2u);
        rt.CreateObject("LevelPresentation").AddComponent<KeyboardAim>();
        std::vector<int> spent;
        GameEvents::Current().ApplyBoosterEvent.Add([&](int id) { spent.push_back(id); });

        constexpr float kFrame = 1.0f / 60.0f;
        // Waits at most 2000 frames, about 33 seconds of game time, for the board to start.
        for (int i = 0; i < 2000 && !scene.board->Started(); ++i) rt.Step(kFrame);
        ASSERT_TRUE(scene.board->Started());
        for (int i = 0; i < 120; ++i) rt.Step(kFrame);
        Booster* rainbow = Booster::Find(300000);
        ASSERT_NE(rainbow, nullptr);
        EXPECT_EQ(rainbow->Kind().name, "Rainbow");
        EXPECT_EQ(rainbow->Count(), 1) << "the gift of level 4";

        // Remembered before the booster covers it, for the identity check at the end.
        ShootBubble* ordinary = scene.shooter->shootBubble();
        ASSERT_TRUE(ActivateBoosterById(300000));
        ASSERT_NE(scene.shooter->shootBubble(), nullptr);
        EXPECT_NE(dynamic_cast<RainbowBallFunc*>(scene.shooter->shootBubble()->Booster()), nullptr);
        ASSERT_NE(scene.shooter->shootBubble()->SRenderer(), nullptr);
        ASSERT_NE(scene.shooter->shootBubble()->SRenderer()->sprite, nullptr);
        EXPECT_EQ(scene.shooter->shootBubble()->SRenderer()->sprite->name, "booster_rainbow");

        const int moves = scene.winController->movesRest;
        rt.GetInput().SetKey(Key::Left, true);
        // Holds the key for 12 frames, a fifth of a second, to swing the aim to the left before
        // firing.
        for (int i = 0; i < 12; ++i) rt.Step(kFrame);
        rt.GetInput().SetKey(Key::Left, false);
        rt.Step(kFrame);
        ASSERT_TRUE(scene.shooter->CanShoot());
        rt.GetInput().SetKey(Key::Space, true);
        rt.Step(kFrame);
        rt.GetInput().SetKey(Key::Space, false);
        // The order of these two waits matters. The board may still be in the shooting state just
        // after the key press, so the spent move is awaited first and the return to that state
        // second.
        for (int i = 0; i < 600 && scene.winController->movesRest == moves; ++i) rt.Step(kFrame);
        for (int i = 0; i < 600 && GameBoard::GState() != GameState::Shooting; ++i) rt.Step(kFrame);
        EXPECT_EQ(rainbow->Count(), 0);
        // Comparing the whole list catches a wrong id as well as a booster reported twice.
        EXPECT_EQ(spent, std::vector<int>{300000});
        EXPECT_EQ(scene.winController->movesRest, moves - 1);
        EXPECT_EQ(Booster::ActiveBooster(), nullptr);
        EXPECT_EQ(scene.shooter->shootBubble(), ordinary) << "the ordinary bubble is current again";
    }
    // Checked before ClearAll, so it is the shot and the end of the scene that must have left no
    // booster active.
    EXPECT_EQ(Booster::ActiveBooster(), nullptr);
    Booster::ClearAll();
    GameEvents::ClearAll();
    MatchPlayer::CurrentLevel() = 0;
}

}  // namespace
}  // namespace qv
