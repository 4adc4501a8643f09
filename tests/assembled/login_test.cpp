// The optional login as a player meets it: the dialog takes the typing, the name shows whole, and
// the login holds over a restart of the game.
#include "tests/assembled/assembled_game.h"

#include <string>

#include "platform/game_object.h"
#include "platform/text_entry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

class Login : public AssembledGame {
protected:
    float MapScroll() { return rt().FindObjectOfType<ScrollRect>()->VerticalNormalizedPosition(); }
};

TEST_F(Login, TheNameShowsWholeAndStaysLoggedInAfterARestart) {
    OpenMap();
    EXPECT_EQ(TextsOf("PlayerBadge/Name"), "Log in");
    Click("PlayerBadge");
    ASSERT_TRUE(RunUntil([&] { return Shows("LocalLoginDialog"); }));
    EXPECT_TRUE(TypedTextWanted()) << "no keyboard asked for the name field";
    const float scroll = MapScroll();
    // Typing a name with W and S in it: the letters go to the dialog, the map stays where it is.
    for (const char* part : {"Swe", "nja", " Wasserstein"}) {
        rt().GetInput().SetKey(Key::W, true);
        rt().GetInput().SetKey(Key::S, true);
        Type(part);
        rt().GetInput().SetKey(Key::W, false);
        rt().GetInput().SetKey(Key::S, false);
    }
    Seconds(0.5f);
    EXPECT_EQ(MapScroll(), scroll) << "the typing scrolled the map behind the dialog";
    Press(Key::Enter);
    ASSERT_TRUE(RunUntil([&] { return TextsOf("PlayerBadge/Name") == "Swenja"; }, 3.0f))
        << TextsOf("PlayerBadge/Name");
    EXPECT_FALSE(TypedTextWanted()) << "the keyboard is still asked for after the dialog closed";
    const Rect name = Find("PlayerBadge/Name")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LE(name.xMax(), static_cast<float>(rt().GetScreen().width)) << "the name runs off the screen";

    Restart(true);
    StartAt(SceneIndex::Start);
    ASSERT_TRUE(RunUntil([&] { return TextsOf("LoginButton") == "Log out"; }, 3.0f))
        << TextsOf("LoginButton");
    Restart(true);
    OpenMap();
    EXPECT_TRUE(RunUntil([&] { return TextsOf("PlayerBadge/Name") == "Swenja"; }, 3.0f))
        << TextsOf("PlayerBadge/Name");
}

}  // namespace
}  // namespace qv::assembled
