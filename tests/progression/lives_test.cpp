/*
 * Follows lives through the profile, the two timers that change them and the shop that sells them.
 * The refill timer counts 1200 s for each life while the profile has fewer than 3, and it rests
 * while infinite life runs; the infinite-life timer counts down to an end stamp in the store. The
 * parts meet in the profile, and what outlives a scene is the store alone, so tests write stored
 * values first, open a scene, and then run frames or move the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/analytics_log.h"
#include "progression/lives/get_250_coins.h"
#include "progression/lives/infinite_life_timer.h"
#include "progression/lives/life_inc_timer.h"
#include "progression/message_box.h"
#include "progression/timers/global_timer.h"
#include "progression/timers/stamp_text.h"
#include "progression_fixture.h"

namespace qv {
namespace {

class LivesTest : public testing::ProgressionTest {
protected:
    // One scene's worth of profile and life timers, started.
    struct Scene {
        MatchPlayer* profile = nullptr;
        LifeIncTimer* refill = nullptr;
        InfiniteLifeTimer* infinite = nullptr;
        // The profile's object comes first and the timers' object second; tests that destroy just
        // one of them rely on these positions.
        std::vector<GameObject*> objects;
    };

    // Stored values have to be written before this call, since the step at its end loads the
    // profile and starts the timers. That step lasts 0 s, so no time is used up.
    Scene OpenScene(bool countGlobalTime = false) {
        Scene s;
        s.profile = &AddProfile();
        GameObject& g = rt.CreateObject("lives");
        s.refill = g.AddComponent<LifeIncTimer>();
        s.refill->countGlobalTime = countGlobalTime;
        s.infinite = g.AddComponent<InfiniteLifeTimer>();
        s.objects = {rt.Find("profile"), &g};
        rt.Step(0.0f);
        return s;
    }
    // The program closes: the scene's objects go, the store stays.
    void CloseScene(Scene& s) {
        for (GameObject* g : s.objects) rt.DestroyImmediate(g);
        rt.Step(0.0f);
        // The pointers would otherwise refer to destroyed components.
        s = {};
    }
    // Runs frames of wall-clock time (the manual clock follows the frames).
    void RunFor(double seconds, float frame = 0.25f) {
        // The default frame of 0.25 is exact in binary, so long runs do not drift: 1200 s is 4800
        // frames.
        for (double t = 0; t < seconds; t += frame) rt.Step(frame);
    }
    double CountdownLength(const std::string& name) {
        return GlobalTimer::GetTimeSpanSeconds(GlobalTimer::GetStartTick(name),
                                               GlobalTimer::GetEndTick(name));
    }
};

TEST_F(LivesTest, RefillStopsAtTheThresholdAndStartsAgainBelowIt) {
    Prefs().SetInt("qvbubbles_life", 2);
    Scene s = OpenScene();
    ASSERT_TRUE(s.refill->IsWork());
    RunFor(5);
    // 19:55 is left after five seconds, which shows as 19 minutes.
    EXPECT_EQ(s.refill->RestMinutes(), 19.0f);

    s.profile->AddLifes(2);  // a reward
    EXPECT_EQ(s.profile->Life(), 4);
    EXPECT_FALSE(s.refill->IsWork());
    EXPECT_EQ(s.refill->RestMinutes(), 0.0f);
    EXPECT_EQ(s.refill->RestSeconds(), 0.0f);

    s.profile->AddLifes(-1);  // a loss
    EXPECT_EQ(s.profile->Life(), 3);
    // Three lives are already enough to keep the refill at rest; it takes the next loss, down to
    // 2, to start it.
    EXPECT_FALSE(s.refill->IsWork());

    s.profile->AddLifes(-1);
    EXPECT_EQ(s.profile->Life(), 2);
    EXPECT_TRUE(s.refill->IsWork());
    // The countdown begins again at its full length instead of resuming the one that was stopped.
    EXPECT_DOUBLE_EQ(CountdownLength("lifeinc"), 1200.0);
}

TEST_F(LivesTest, OneLifeArrivesEveryTwentyMinutesOfPlay) {
    Prefs().SetInt("qvbubbles_life", 0);
    Scene s = OpenScene();
    int refills = 0;
    s.refill->TimePassedEvent.Add([&] { ++refills; });
    RunFor(1199);
    EXPECT_EQ(s.profile->Life(), 0);
    // This carries the play time to 1201 s, just over the first 1200.
    RunFor(2);
    EXPECT_EQ(s.profile->Life(), 1);
    EXPECT_TRUE(s.refill->IsWork());
    RunFor(1200);
    EXPECT_EQ(s.profile->Life(), 2);
    RunFor(1200);
    EXPECT_EQ(s.profile->Life(), 3);
    EXPECT_FALSE(s.refill->IsWork());
    EXPECT_EQ(refills, 3);
}

TEST_F(LivesTest, ClosedProgramTimeCountsWhenTheCountdownIsContinued) {
    Prefs().SetInt("qvbubbles_life", 2);
    Scene first = OpenScene(true);
    ASSERT_TRUE(first.refill->IsWork());
    CloseScene(first);

    Wait(45 * 60);
    Scene s = OpenScene(true);
    rt.Step(0.0f);                    // the first update of the continued countdown
    // Both lives are paid at once: the first already reaches 3, where the refill rests, but the
    // second was earned in the same stretch of time.
    EXPECT_EQ(s.profile->Life(), 4);  // 2 x 1200 <= 2700
    EXPECT_FALSE(s.refill->IsWork());
    EXPECT_EQ(s.refill->RestSeconds(), 0.0f);
}

TEST_F(LivesTest, ContinuedCountdownKeepsTheSpareTimeForTheNextLife) {
    Prefs().SetInt("qvbubbles_life", 0);
    Scene first = OpenScene(true);
    CloseScene(first);

    Wait(3000);
    Scene s = OpenScene(true);
    rt.Step(0.0f);
    EXPECT_EQ(s.profile->Life(), 2);
    EXPECT_TRUE(s.refill->IsWork());
    // 3000 s pay for two lives and leave 600 over, so the next countdown is 1200 - 600 = 600 s
    // long.
    EXPECT_DOUBLE_EQ(CountdownLength("lifeinc"), 600.0);
    RunFor(601);
    EXPECT_EQ(s.profile->Life(), 3);
}

TEST_F(LivesTest, WithoutGlobalTimeEachSceneStartsAFullCountdown) {
    Prefs().SetInt("qvbubbles_life", 1);
    Scene first = OpenScene();
    CloseScene(first);
    // With closed time counted this would be worth two lives; here it is ignored and the countdown
    // starts afresh.
    Wait(3000);
    Scene s = OpenScene();
    rt.Step(0.0f);
    EXPECT_EQ(s.profile->Life(), 1);
    EXPECT_DOUBLE_EQ(CountdownLength("lifeinc"), 1200.0);
}

TEST_F(LivesTest, InfiniteLifeStopsTheRefillAndItsEndRestartsIt) {
    Prefs().SetInt("qvbubbles_life", 1);
    Scene s = OpenScene();
    ASSERT_TRUE(s.refill->IsWork());

    s.profile->StartInfiniteLife(1);
    EXPECT_FALSE(s.refill->IsWork());
    EXPECT_TRUE(s.infinite->IsWork());
    EXPECT_EQ(s.profile->Life(), 5);
    RunFor(2);
    EXPECT_EQ(s.infinite->RestMinutes(), 59.0f);

    // A loss during infinite life sets the stored count down; the displayed one stays full.
    Prefs().SetInt("qvbubbles_life", 2);
    // The stored count was set to 2 by hand just above. This call changes neither that nor the 5
    // on display, so a loss costs nothing while infinite life runs.
    s.profile->AddLifes(-1);
    EXPECT_EQ(s.profile->Life(), 5);
    EXPECT_EQ(Prefs().GetInt("qvbubbles_life"), 2);

    // The hour ends in this run. The profile then shows the stored 2 again, and as that is below 3
    // the refill starts with a full countdown.
    RunFor(3600);
    EXPECT_FALSE(s.profile->HasInfiniteLife());
    EXPECT_FALSE(s.infinite->IsWork());
    EXPECT_EQ(s.profile->Life(), 2);
    EXPECT_TRUE(s.refill->IsWork());
    EXPECT_DOUBLE_EQ(CountdownLength("lifeinc"), 1200.0);
}

TEST_F(LivesTest, InfiniteLifeRunningAtStartIsCountedDownAndEnded) {
    Prefs().SetInt("qvbubbles_life", 2);
    Prefs().SetString("qvbubbles_inflifetsend", FormatStamp(kStart.AddSeconds(90)));
    // A clock between whole seconds: the countdown must not end before the stored stamp does.
    rt.Clock().Set(kStart.AddSeconds(0.3));
    Scene s = OpenScene();
    EXPECT_TRUE(s.infinite->IsWork());
    EXPECT_FALSE(s.refill->IsWork());
    EXPECT_EQ(s.profile->Life(), 5);

    // The stored end lies 89.7 s after the shifted clock, so 95 s is safely past it.
    RunFor(95);
    EXPECT_FALSE(s.profile->HasInfiniteLife());
    EXPECT_FALSE(s.infinite->IsWork());
    EXPECT_EQ(s.profile->Life(), 2);
    EXPECT_TRUE(s.refill->IsWork());
}

TEST_F(LivesTest, TimersWaitForTheProfileToLoad) {
    GameObject& g = rt.CreateObject("lives");
    auto* refill = g.AddComponent<LifeIncTimer>();
    rt.Step(0.0f);
    EXPECT_FALSE(refill->IsWork());
    Prefs().SetInt("qvbubbles_life", 1);
    MatchPlayer& p = AddProfile();
    // After two steps the profile has loaded and the waiting timer has found it, whichever of them
    // is updated first within a frame.
    rt.Step(0.0f);
    rt.Step(0.0f);
    EXPECT_EQ(p.Life(), 1);
    EXPECT_TRUE(refill->IsWork());
}

TEST_F(LivesTest, RefillSurvivesTheProfileLeavingFirst) {
    Prefs().SetInt("qvbubbles_life", 1);
    Scene s = OpenScene();
    rt.DestroyImmediate(s.objects[0]);
    RunFor(1300);  // the countdown runs out with no profile to refill
    rt.DestroyImmediate(s.objects[1]);
    rt.Step(0.0f);
    // The static instance must be cleared with the object, or the next scene would find a dead
    // timer.
    EXPECT_EQ(LifeIncTimer::Instance(), nullptr);
}

// ---------------------------------------------------------------- life shop

struct MessageLog final : IMessageBox {
    // The callback is kept, not run, so a test can look at the state while the message is still
    // open and then close it itself.
    void ShowMessage(const std::string& caption, const std::string& text, float displayTime,
                     std::function<void()> closed) override {
        // to_string turns 1.5 into "1.500000"; the first three characters are enough for the
        // expected text.
        calls.push_back("message " + caption + " " + text + " " + std::to_string(displayTime).substr(0, 3));
        pendingClose = std::move(closed);
    }
    void ShowPopUpByDescription(const std::string& description) override {
        calls.push_back("popup " + description);
    }
    void Close() {
        // The callback is taken out before it runs, so closing twice calls it once, and a message
        // opened from inside it keeps its own callback.
        if (auto c = std::exchange(pendingClose, nullptr)) c();
    }
    std::vector<std::string> calls;
    std::function<void()> pendingClose;
};

// Flattens an event into one line, the name followed by key=value pairs, so that tests can compare
// plain strings.
struct AnalyticsLog final : IAnalyticsLog {
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        std::string line = name;
        for (auto& [k, v] : parameters) line += " " + k + "=" + v;
        events.push_back(line);
    }
    std::vector<std::string> events;
};

class LifeShopTest : public LivesTest {
protected:
    Get250Coins& Shop() {
        auto* shop = rt.CreateObject("shop").AddComponent<Get250Coins>();
        shop->messages = &box;
        shop->analytics = &analytics;
        return *shop;
    }
    MessageLog box;
    AnalyticsLog analytics;
};

TEST_F(LifeShopTest, RefusalsShowTheReasonThenTheLifeShop) {
    struct Case {
        int lives;
        int coins;
        const char* message;
    };
    // Each case fails for one reason: full lives with plenty of coins, then room for a life but
    // one coin short of the price of 250.
    const Case cases[] = {{5, 1000, "You have max lifes."}, {4, 249, "You have no coins."}};
    for (const Case& c : cases) {
        // A second profile in the fixture's runtime would destroy itself, so each case gets its
        // own runtime and store.
        Runtime local;
        local.Clock().Set(kStart);
        local.Prefs().SetInt("qvbubbles_life", c.lives);
        local.Prefs().SetInt("qvbubbles_coins", c.coins);
        auto* p = local.CreateObject("profile").AddComponent<MatchPlayer>();
        p->gcSet = catalog;
        p->saveData = true;
        local.Step(0.0f);
        MessageLog messages;
        auto* shop = local.CreateObject("shop").AddComponent<Get250Coins>();
        shop->messages = &messages;

        shop->GetaHeartforGold();
        EXPECT_EQ(messages.calls,
                  std::vector<std::string>{std::string("message Sorry! ") + c.message + " 1.5"});
        // The shop popup is tied to the closing of the message and must not open before it.
        messages.Close();
        EXPECT_EQ(messages.calls.back(), "popup lifeshop");
        EXPECT_EQ(p->Life(), c.lives);
        EXPECT_EQ(p->Coins(), c.coins);
    }
}

TEST_F(LifeShopTest, ALifeCostsTwoHundredFiftyCoins) {
    Prefs().SetInt("qvbubbles_life", 4);
    Prefs().SetInt("qvbubbles_coins", 250);
    MatchPlayer& p = MakeProfile();
    Shop().GetaHeartforGold();
    EXPECT_EQ(p.Life(), 5);
    EXPECT_EQ(p.Coins(), 0);
    EXPECT_TRUE(box.calls.empty());
    EXPECT_EQ(analytics.events, std::vector<std::string>{"RW_1live_250 type=Reward"});
}

TEST_F(LifeShopTest, UnlimitedCatalogAlwaysSells) {
    catalog->unLimited = true;
    // Full lives and 100 coins would each be a reason to refuse. The unlimited catalog skips both
    // checks, and the price takes the coins to 0 rather than to -150.
    Prefs().SetInt("qvbubbles_coins", 100);
    MatchPlayer& p = MakeProfile();
    ASSERT_EQ(p.Life(), 5);
    Shop().GetaHeartforGold();
    EXPECT_EQ(p.Life(), 5);
    EXPECT_EQ(p.Coins(), 0);
    EXPECT_TRUE(box.calls.empty());
}

}  // namespace
}  // namespace qv
