/*
 * Drives the login holder against a scripted network and checks its retries, its stored session
 * flag and the events it raises. The network answers inside each call, so a whole chain of login,
 * name query and photo query can finish before FBlogin returns. The fixture's handlers turn the
 * login, text and photo events into lists that the tests compare. Those events are static and
 * shared by all holders, so they are cleared before and after each test.
 */
#include "presentation/services/fb_holder.h"

#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/social.h"
#include "tests/support/frame.h"

namespace qv {
namespace {

using test::kFrame;

// A social network that answers at once, as the test scripts it.
class ScriptedSocial final : public ISocialProvider {
public:
    SocialLoginResult loginAnswer;  // logs in when it has no error and is not cancelled
    bool reachable = true;
    bool loggedIn = false;
    int logins = 0;
    std::vector<std::string> queries;
    std::vector<std::string> permissionsAsked;
    SocialGraphResult textAnswer, photoAnswer;

    bool IsInitialized() const override { return true; }
    void Init(std::function<void()> done, std::function<void(bool)>) override {
        if (done) done();
    }
    void ActivateApp() override {}
    bool IsNetworkReachable() const override { return reachable; }
    // The login state is set before done runs, because the callback may ask for it. A retry made
    // from the callback nests inside this call.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override {
        ++logins;
        permissionsAsked = permissions;
        loggedIn = !loginAnswer.cancelled && loginAnswer.error.empty();
        done(loginAnswer);
    }
    bool IsLoggedIn() const override { return loggedIn; }
    void LogOut() override { loggedIn = false; }
    // Finding the prefix at position 0 means the query starts with it. Such a query gets the photo
    // answer, and the others get the text answer.
    void GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> done) override {
        queries.push_back(query);
        done(query.rfind("/me/picture", 0) == 0 ? photoAnswer : textAnswer);
    }
    void FetchDeferredAppLink(std::function<void(const std::string&)> done) override { done(""); }
    void GetAppLink(std::function<void(const std::string&)> done) override { done(""); }
};

class FBholderTest : public ::testing::Test {
protected:
    void SetUp() override {
        FBholder::ClearEvents();
        holder = rt.CreateObject("FBholder").AddComponent<FBholder>();
        // The network is set before the first frame, so the holder has it when the runtime first
        // steps it.
        holder->sdk = &social;
        rt.Step(kFrame);
        // One string per event: "in" or "out", then a space and the error if there is one.
        FBholder::LoginEvent().Add([this](bool ok, const std::string& error) {
            logins.push_back(std::string(ok ? "in" : "out") + (error.empty() ? "" : " " + error));
        });
        FBholder::LoadTextEvent().Add([this](bool, const std::string& first, const std::string& last) {
            texts.push_back(first + " " + last);
        });
        FBholder::LoadPhotoEvent().Add([this](bool, SpritePtr photo) { photos.push_back(photo); });
    }
    // The handlers capture this fixture and must not stay in the static events once it is gone.
    void TearDown() override { FBholder::ClearEvents(); }

    Runtime rt;
    ScriptedSocial social;
    FBholder* holder = nullptr;
    std::vector<std::string> logins, texts;
    std::vector<SpritePtr> photos;
};

// One press makes the first attempt and ten retries, and each of the eleven failures raises its
// own event.
TEST_F(FBholderTest, ALoginThatKeepsFailingMakesElevenAttemptsAndResetsTheCounter) {
    social.loginAnswer.error = "server error";
    holder->FBlogin();
    EXPECT_EQ(social.logins, 11);
    EXPECT_EQ(holder->loginTryCount, 10) << "the next press has its ten retries again";
    EXPECT_EQ(logins, std::vector<std::string>(11, "out server error"));
    holder->FBlogin();
    // A second press adds eleven more, 22 in all, which it could not do with a used-up counter.
    EXPECT_EQ(social.logins, 22);
}

// A cancelled answer carries no error text, hence the bare "out". It ends the attempt without
// using up the retries.
TEST_F(FBholderTest, ACancelledLoginReportsOnceAndIsNotRetried) {
    social.loginAnswer.cancelled = true;
    holder->FBlogin();
    EXPECT_EQ(social.logins, 1);
    EXPECT_EQ(logins, std::vector<std::string>{"out"});
    EXPECT_EQ(holder->loginTryCount, 10);
}

TEST_F(FBholderTest, NoNetworkMakesNoAttemptAndNoEvent) {
    social.reachable = false;
    holder->FBlogin();
    EXPECT_EQ(social.logins, 0);
    EXPECT_TRUE(logins.empty());
}

TEST_F(FBholderTest, ALoginFetchesTheNameThenThePhotoAndRemembersTheSession) {
    social.textAnswer.result = {{"first_name", "Ada"}, {"last_name", "King"}, {"id", "42"}};
    auto picture = std::make_shared<Sprite>();
    picture->width = picture->height = 4;
    // Starts at the corner, so that the centred pivot checked below can't come from the input.
    picture->pivot = {0.0f, 0.0f};
    social.photoAnswer.picture = picture;
    holder->FBlogin();
    EXPECT_EQ(social.permissionsAsked, (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    EXPECT_EQ(social.queries, (std::vector<std::string>{"/me?fields=first_name,last_name,id,email",
                                                        "/me/picture?type=square&height=128&width=128"}))
        << "one query each: later attempts find the data already there";
    EXPECT_EQ(texts, std::vector<std::string>{"Ada King"});
    ASSERT_EQ(photos.size(), 1u);
    ASSERT_NE(photos[0], nullptr);
    EXPECT_EQ(photos[0]->pivot.x, 0.5f);
    EXPECT_EQ(photos[0]->pivot.y, 0.5f);
    EXPECT_EQ(holder->playerID, "42");
    EXPECT_EQ(logins, std::vector<std::string>{"in"});
    EXPECT_TRUE(FBholder::LastSessionLogined());
}

// Ten failed queries still end in one text event, so listeners aren't left waiting. Its empty
// first and last names, joined by the fixture's space, give " ".
TEST_F(FBholderTest, QueriesThatKeepFailingGiveUpAfterTheirAttemptsWithWhatIsKnown) {
    social.textAnswer.error = "timeout";
    holder->FBlogin();
    EXPECT_EQ(social.queries.size(), 10u) << "ten text attempts, and no photo without an identity";
    EXPECT_EQ(texts, std::vector<std::string>{" "});
    EXPECT_TRUE(photos.empty());
}

// The player's identity comes from the text query, so without one there is nothing to ask for. The
// callback still runs, and before the call returns, so a chain that waits for it goes on.
TEST_F(FBholderTest, ThePhotoBeforeAnIdentityCompletesAtOnceWithoutAnEvent) {
    bool done = false;
    holder->GetPlayerPhoto([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(photos.empty());
    EXPECT_TRUE(social.queries.empty());
}

TEST_F(FBholderTest, LastSessionOnAFreshStoreIsStoredAsZero) {
    ASSERT_FALSE(PlayerPrefs::HasKey("_fblastlogined_"));
    EXPECT_FALSE(FBholder::LastSessionLogined());
    EXPECT_TRUE(PlayerPrefs::HasKey("_fblastlogined_"));
    // The default of -1 tells a stored 0 from a missing key: the read above has written the value.
    EXPECT_EQ(PlayerPrefs::GetInt("_fblastlogined_", -1), 0);
}

TEST_F(FBholderTest, LogoutForgetsTheSessionAndReportsAfterTheNetworkHasLetGo) {
    holder->FBlogin();
    int logouts = 0;
    FBholder::LogoutEvent().Add([&] { ++logouts; });
    bool done = false;
    holder->FBlogOut([&] { done = true; });
    // Checked before a frame runs: the stored flag is cleared at once, while the event and the
    // callback are looked for after the next step.
    EXPECT_FALSE(FBholder::LastSessionLogined());
    rt.Step(kFrame);
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace qv
