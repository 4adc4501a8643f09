// Leaving the game from the title asks first, whether by Escape or by the Quit button.
#include "tests/assembled/assembled_game.h"

#include <string>

#include "platform/main_loop.h"
#include "scenes/game_scenes.h"
#include "scenes/start_scene.h"

namespace qv::assembled {
namespace {

using TitleQuit = AssembledGame;

TEST_F(TitleQuit, EscapeAndTheQuitButtonAskBeforeLeaving) {
    if (!ProgramCanQuit()) GTEST_SKIP() << "a page is closed by its player";
    for (const std::string way : {"Escape", "QuitButton"}) {
        SCOPED_TRACE(way);
        StartAt(SceneIndex::Start);
        auto ask = [&] { way == "Escape" ? Press(Key::Escape) : Click("QuitButton"); };
        ask();
        ASSERT_TRUE(RunUntil([&] { return Shows("MessageWindow"); }));
        EXPECT_EQ(TextsOf("MessageWindow/Title"), kQuitQuestion);
        EXPECT_FALSE(rt().QuitRequested());
        // No (Escape again) stays; asked again, Yes (Enter) leaves.
        Seconds(0.5f);
        Press(Key::Escape);
        ASSERT_TRUE(RunUntilNoWindow());
        EXPECT_FALSE(rt().QuitRequested()) << "the second Escape answers the question, it does not quit";
        ask();
        ASSERT_TRUE(RunUntil([&] { return Shows("MessageWindow"); }));
        Seconds(0.5f);
        Press(Key::Enter);
        EXPECT_TRUE(RunUntil([&] { return rt().QuitRequested(); }));
        Restart();
    }
}

}  // namespace
}  // namespace qv::assembled
