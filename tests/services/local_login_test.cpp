/*
 * Plays the local login from the dialog to the player badge, using the services as the game
 * installs them. A login opens a dialog that takes keyboard text or direct calls. Its answer then
 * travels over several frames through the login holder to the badge and the player's profile,
 * which is why the tests step frames between acting and checking. The login events are static, so
 * each test starts and ends by clearing them.
 */
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/services/avatar_picture.h"
#include "presentation/services/fb_holder.h"
#include "presentation/services/local_login_dialog.h"
#include "presentation/services/local_social_provider.h"
#include "presentation/services/login_widgets.h"
#include "presentation/services/services_setup.h"
#include "progression/profile/match_player.h"
#include "tests/progression/progression_fixture.h"
#include "tests/support/frame.h"

namespace qv {
namespace {

using test::kFrame;

class LocalLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        FBholder::ClearEvents();
        services = InstallOutsideServices(rt);
        player = rt.CreateObject("MatchPlayer").AddComponent<MatchPlayer>();
        player->gcSet = testing::MakeCatalog();
        Canvas& canvas = CreateCanvas(rt, "Map");
        badge = AddPlayerBadge({&canvas.gameObject()});
        Frames(2);
        FBholder::LoginEvent().Add([this](bool ok, const std::string&) { logins.push_back(ok); });
    }
    void TearDown() override { FBholder::ClearEvents(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }
    // One frame with the key down and one with it up, so that the next press is seen as new.
    void Press(Key key) {
        rt.GetInput().SetKey(key, true);
        rt.Step(kFrame);
        rt.GetInput().SetKey(key, false);
        rt.Step(kFrame);
    }
    std::string BadgeName() const { return badge->FindChild("Name")->GetComponent<UIText>()->text; }
    // Null when the badge has no picture.
    SpritePtr BadgePicture() const { return badge->FindChild("Avatar")->GetComponent<UIImage>()->sprite; }

    Runtime rt;
    OutsideServices services;
    MatchPlayer* player = nullptr;
    GameObject* badge = nullptr;
    std::vector<bool> logins;
};

TEST_F(LocalLoginTest, TypedNameShowsOnTheBadgeWithItsAvatarAndBecomesTheProfileName) {
    EXPECT_EQ(BadgeName(), "Log in");
    services.login->FBlogin();
    Frames(1);
    ASSERT_NE(services.socialNetwork->Dialog(), nullptr);
    EXPECT_EQ(rt.GetTime().timeScale, 0.0f) << "the game stands still under the dialog";

    // The text gets a frame of its own before Enter. The outer spaces are dropped and the inner
    // run becomes one space, giving "Ada Lovelace", which is then split into first and last name.
    rt.GetInput().AddText("  Ada   Lovelace ");
    Frames(1);
    Press(Key::Enter);
    EXPECT_EQ(rt.GetTime().timeScale, 1.0f);
    Frames(4);  // the profile answers arrive frame by frame

    EXPECT_EQ(logins, std::vector<bool>{true});
    EXPECT_EQ(services.login->playerFirstName, "Ada");
    EXPECT_EQ(services.login->playerLastName, "Lovelace");
    // The identity is made from the tidied name, so stray spaces don't make a different player.
    EXPECT_EQ(services.login->playerID, LocalSocialProvider::IdentityOf("Ada Lovelace"));
    EXPECT_EQ(BadgeName(), "Ada");
    ASSERT_NE(BadgePicture(), nullptr);
    EXPECT_EQ(BadgePicture()->width, 128);
    EXPECT_EQ(player->FullName(), "Ada Lovelace");
}

// The extra frames would give a retry time to open another dialog. The single false shows that
// none was made.
TEST_F(LocalLoginTest, CancellingReportsOnceAndOpensNoSecondDialog) {
    services.login->FBlogin();
    Frames(1);
    Press(Key::Escape);
    Frames(3);
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_EQ(services.socialNetwork->Dialog(), nullptr);
    EXPECT_EQ(rt.GetTime().timeScale, 1.0f);
    EXPECT_EQ(BadgeName(), "Log in");
}

TEST_F(LocalLoginTest, AnEmptyNameIsNotAcceptedAndBackspaceRemovesWholeCharacters) {
    services.login->FBlogin();
    Frames(1);
    LocalLoginDialog* dialog = services.socialNetwork->Dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Submit();
    // The same dialog is still there: an empty name neither closes it nor counts as a cancel.
    EXPECT_EQ(services.socialNetwork->Dialog(), dialog) << "still asking";
    dialog->Type("Zo\xC3\xAB");  // "Zoë"
    // The last letter is two bytes in UTF-8. Removing just one would leave half a character, so
    // both go and "Zo" remains.
    dialog->Backspace();
    EXPECT_EQ(dialog->Name(), "Zo");
    // Two bytes are already there, so the name takes what fits of the hundred and drops the rest.
    dialog->Type(std::string(100, 'x'));
    EXPECT_EQ(dialog->Name().size(), LocalLoginDialog::kMaxNameBytes);
}

// Outer spaces go and inner runs shrink to one. A tab is removed without leaving a space, and
// letters beyond ASCII pass through unchanged.
TEST_F(LocalLoginTest, DisplayNamesAreTidied) {
    struct Case {
        std::string typed, shown;
    };
    for (const Case& c : {Case{"  a  b ", "a b"}, Case{"tab\there", "tabhere"}, Case{"   ", ""},
                          Case{"Zo\xC3\xAB", "Zo\xC3\xAB"}})
        EXPECT_EQ(TidyDisplayName(c.typed), c.shown) << c.typed;
}

// The picture depends on nothing but the name, so a player keeps the same avatar each time it is
// painted.
TEST_F(LocalLoginTest, AvatarsAreTheSameForTheSameNameAndDifferForOthers) {
    auto a = PaintAvatarPicture("Ada");
    auto b = PaintAvatarPicture("Ada");
    auto c = PaintAvatarPicture("Bob");
    EXPECT_EQ(a->pixels, b->pixels);
    EXPECT_NE(a->pixels, c->pixels);
}

TEST_F(LocalLoginTest, LoggingOutReturnsTheBadgeToItsLoginLook) {
    services.login->FBlogin();
    Frames(1);
    services.socialNetwork->Dialog()->Type("Ada");
    services.socialNetwork->Dialog()->Submit();
    Frames(4);
    // Confirms the logged-in look first, as the final check would also pass on a badge that never
    // changed.
    ASSERT_EQ(BadgeName(), "Ada");
    services.login->FBlogOut();
    Frames(2);
    EXPECT_EQ(BadgeName(), "Log in");
    EXPECT_FALSE(FBholder::LastSessionLogined());
}

}  // namespace
}  // namespace qv
