// Services found through their runtime, and the current runtime the static facades talk to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time_state.h"
#include "platform/ui/modal_layer.h"
#include "toolkit/touch/touch_manager.h"

namespace qv {
namespace {

class Manager : public Component {};
struct Settings {
    int value = 0;
};

// Records which runtime's service and time its callbacks saw.
class Witness : public Component {
public:
    Witness(std::vector<const Manager*>& s, std::vector<float>& t) : seen(&s), times(&t) {}
    std::vector<const Manager*>* seen;
    std::vector<float>* times;

protected:
    void Awake() override { seen->push_back(CurrentService<Manager>()); }
    void Update() override { times->push_back(Time::deltaTime()); }
    void OnDestroy() override { seen->push_back(CurrentService<Manager>()); }
};

TEST(Services, EachRuntimeFindsOnlyItsOwn) {
    Runtime a, b;
    Manager* ma = a.CreateObject("m").AddComponent<Manager>();
    a.Set<Manager>(ma);
    EXPECT_EQ(a.Find<Manager>(), ma);
    EXPECT_EQ(b.Find<Manager>(), nullptr);
    b.Services().SetOwned(std::make_shared<Settings>(Settings{7}));
    EXPECT_EQ(b.Find<Settings>()->value, 7);
    EXPECT_EQ(a.Find<Settings>(), nullptr);
}

// Start-up order without polling: what waits for a service runs once that service says it is
// ready, whichever of the two was made first, and never for a copy or after its owner has gone.
TEST(Services, WhatWaitsForAServiceRunsWhenItIsReadyInEitherOrder) {
    Runtime rt;
    std::vector<std::string> ran;
    Component* early = rt.CreateObject("early").AddComponent<Manager>();
    Component* gone = rt.CreateObject("gone").AddComponent<Manager>();
    rt.Services().WhenReady<Manager>(*early, [&](Manager&) { ran.push_back("early"); });
    rt.Services().WhenReady<Manager>(*gone, [&](Manager&) { ran.push_back("gone"); });
    rt.DestroyImmediate(&gone->gameObject());

    Manager* first = rt.CreateObject("first").AddComponent<Manager>();
    Manager* copy = rt.CreateObject("copy").AddComponent<Manager>();
    rt.Services().Claim(first);
    EXPECT_EQ(rt.Services().FindReady<Manager>(), nullptr) << "registered is not yet ready";
    rt.Services().MarkReady(copy);
    EXPECT_TRUE(ran.empty()) << "a copy that is not the registered one readies nothing";
    rt.Services().MarkReady(first);
    EXPECT_EQ(ran, std::vector<std::string>{"early"}) << "the waiting owner that is gone is skipped";
    EXPECT_EQ(rt.Services().FindReady<Manager>(), first);

    rt.Services().WhenReady<Manager>(*early, [&](Manager& m) { ran.push_back(&m == first ? "late" : "?"); });
    EXPECT_EQ(ran.back(), "late") << "made after the service: runs at once";
    rt.Services().MarkReady(first);
    EXPECT_EQ(ran.size(), 2u) << "ready only once";

    // A successor is not ready until it says so itself.
    rt.DestroyImmediate(&first->gameObject());
    rt.Services().Claim(copy);
    rt.Services().WhenReady<Manager>(*early, [&](Manager& m) { ran.push_back(&m == copy ? "copy" : "?"); });
    EXPECT_EQ(ran.size(), 2u);
    rt.Services().MarkReady(copy);
    EXPECT_EQ(ran.back(), "copy");
}

// A call that removes the service leaves the other waiters for its successor.
TEST(Services, AServiceGoneDuringAWaitingCallLeavesTheRestForItsSuccessor) {
    Runtime rt;
    Component* owner = rt.CreateObject("owner").AddComponent<Manager>();
    Manager* first = rt.CreateObject("first").AddComponent<Manager>();
    rt.Services().Claim(first);
    std::vector<const Manager*> seen;
    rt.Services().WhenReady<Manager>(*owner, [&](Manager& m) {
        seen.push_back(&m);
        rt.DestroyImmediate(&m.gameObject());
    });
    rt.Services().WhenReady<Manager>(*owner, [&](Manager& m) { seen.push_back(&m); });
    rt.Services().MarkReady(first);
    EXPECT_EQ(seen, std::vector<const Manager*>{first});
    Manager* second = rt.CreateObject("second").AddComponent<Manager>();
    rt.Services().Claim(second);
    rt.Services().MarkReady(second);
    EXPECT_EQ(seen, (std::vector<const Manager*>{first, second}));
}

TEST(Services, ADestroyedComponentReadsAsNoneAndOnlyTheRegisteredOneUnregisters) {
    Runtime rt;
    GameObject& g = rt.CreateObject("m");
    Manager* first = g.AddComponent<Manager>();
    Manager* second = rt.CreateObject("m2").AddComponent<Manager>();
    EXPECT_TRUE(rt.Services().Claim(first));
    EXPECT_FALSE(rt.Services().Claim(second)) << "the newcomer is the second copy";
    rt.Services().Release(second);
    EXPECT_EQ(rt.Find<Manager>(), first) << "a copy that was never registered unregisters nothing";
    rt.DestroyImmediate(&g);
    EXPECT_EQ(rt.Find<Manager>(), nullptr);
    EXPECT_TRUE(rt.Services().Claim(second));
    EXPECT_EQ(rt.Find<Manager>(), second);
}

// The main camera, the windows that hold input and the interface over the touch pad belong to
// their runtime: a simulation beside the game never aims with the game's camera or waits for
// its windows.
TEST(Services, CamerasModalLayersAndTheTouchHookBelongToTheirRuntime) {
    Runtime a;
    Camera* camA = a.CreateObject("cam").AddComponent<Camera>();
    a.CreateObject("window").AddComponent<ModalLayer>();
    {
        CurrentRuntimeScope inA(a);
        TouchManager::SetUiHitTest([](Vector2) { return UiPointerHit{true, 0.0f}; });
    }
    Runtime b;
    EXPECT_EQ(Camera::Main(), nullptr) << "the current runtime has no camera";
    EXPECT_EQ(Camera::MainOf(a), camA);
    EXPECT_TRUE(ModalLayerUp(a));
    EXPECT_FALSE(ModalLayerUp(b)) << "a window of one runtime holds no input in another";
    EXPECT_FALSE(TouchManager::UiTakesPointer({1, 1}));
    {
        CurrentRuntimeScope inA(a);
        EXPECT_TRUE(TouchManager::UiTakesPointer({1, 1}));
        EXPECT_EQ(Camera::Main(), camA);
    }
    Camera* camB = b.CreateObject("cam").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camB);
}

// Runtimes made and destroyed in every order: the facades reach the newest runtime still alive,
// and nothing once none is (run under the sanitizer build too: a stale one would be freed memory).
TEST(Services, TheCurrentRuntimeIsNeverADestroyedOne) {
    struct Case {
        const char* what;
        std::vector<int> destroyOrder;  // of runtimes 0, 1, 2 made in that order
    };
    const Case cases[] = {
        {"newest first", {2, 1, 0}},
        {"oldest first", {0, 1, 2}},
        {"middle first", {1, 0, 2}},
        {"oldest, then newest", {0, 2, 1}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<Runtime>> rts;
        for (int i = 0; i < 3; ++i) {
            rts.push_back(std::make_unique<Runtime>());
            rts.back()->Prefs().SetInt("which", i);
            rts.back()->Rng().Seed(static_cast<std::uint64_t>(100 + i));  // each its own numbers
        }
        std::vector<bool> alive(3, true);
        for (int gone : c.destroyOrder) {
            rts[static_cast<std::size_t>(gone)].reset();
            alive[static_cast<std::size_t>(gone)] = false;
            int newest = -1;
            for (int i = 0; i < 3; ++i)
                if (alive[static_cast<std::size_t>(i)]) newest = i;
            if (newest < 0) {
                EXPECT_EQ(Runtime::CurrentOrNull(), nullptr) << c.what;
                continue;
            }
            EXPECT_EQ(Runtime::CurrentOrNull(), rts[static_cast<std::size_t>(newest)].get()) << c.what;
            EXPECT_EQ(PlayerPrefs::GetInt("which", -1), newest) << c.what;
            Random next = rts[static_cast<std::size_t>(newest)]->Rng();
            EXPECT_EQ(Rnd::Value(), next.Value()) << c.what;
            EXPECT_EQ(Time::frameCount(), 0) << c.what;
        }
    }
}

// A simulation beside a game: while the older runtime runs its frame or builds its objects, its
// own services and time are the ones its components see.
TEST(Services, ARuntimeRunningItsFrameIsCurrentEvenBesideANewerOne) {
    std::vector<const Manager*> seen;
    std::vector<float> times;
    auto older = std::make_unique<Runtime>();
    Manager* own = older->CreateObject("m").AddComponent<Manager>();
    older->Set<Manager>(own);
    Runtime newer;
    newer.Set<Manager>(newer.CreateObject("m").AddComponent<Manager>());

    GameObject& g = older->CreateObject("w");
    g.AddComponent<Witness>(seen, times);
    older->Step(0.25f);
    newer.Step(0.5f);
    older->Step(0.125f);
    older->DestroyImmediate(&g);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], own) << "Awake";
    EXPECT_EQ(seen[1], own) << "OnDestroy";
    EXPECT_EQ(times, (std::vector<float>{0.25f, 0.125f}));
    older.reset();
    EXPECT_EQ(Runtime::CurrentOrNull(), &newer);
}

}  // namespace
}  // namespace qv
