/*
 * Follows single tweens through the frame loop, from the runner object made on first use to the
 * entry being freed. A pass uses up the delay first, then reports values, and at the end gives the
 * exact end value before the completions run in the order they were added. Entries are reused with
 * fresh ids, so a reference names a place in the pool and an id names one use of it. The last two
 * tests build their own Runtime, because they check what happens when the runner dies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time_state.h"
#include "tween_fixture.h"

namespace qv {
namespace {

using SimpleTweenRun = testing::TweenTest;

TEST_F(SimpleTweenRun, RunnerIsAKeptSceneObjectMadeOnFirstUse) {
    EXPECT_EQ(rt.Find("SimpleTween"), nullptr);
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f);
    GameObject* holder = rt.Find("SimpleTween");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(rt.IsKeptAlive(holder));
    EXPECT_EQ(holder->GetComponent<SimpleTween>(), SimpleTween::Instance());
    // A second request finds the existing runner, so the scene still has one root object.
    SimpleTween::Create();
    EXPECT_EQ(rt.Roots().size(), 1u);
}

TEST_F(SimpleTweenRun, FirstStepHappensInTheNextFramePass) {
    int updates = 0;
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float) { ++updates; });
    EXPECT_EQ(updates, 0);
    Frames(1);
    EXPECT_EQ(updates, 1);
}

TEST_F(SimpleTweenRun, ZeroOrNegativeDurationEndsOnTheFirstStep) {
    for (float duration : {0.0f, -1.0f}) {
        std::vector<float> values;
        int completions = 0;
        SimpleTween::Value(nullptr, 3.0f, 7.0f, duration)
            .SetOnUpdate([&](float v) { values.push_back(v); })
            .AddCompleteCallBack([&] { ++completions; });
        // The extra frames show that the tween ends once and is not stepped again.
        Frames(3);
        EXPECT_EQ(values, std::vector<float>{7.0f}) << duration;
        EXPECT_EQ(completions, 1) << duration;
    }
}

TEST_F(SimpleTweenRun, ZeroDurationAfterADelayEndsInTheFirstPassAfterIt) {
    int completions = 0;
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.0f).SetDelay(0.2f).AddCompleteCallBack([&] { ++completions; });
    // These two frames use up the 0.2 s delay exactly, and the tween does not end in the pass that
    // finishes it.
    Frames(2);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SimpleTweenRun, HalfSecondDelayInTenthSecondFramesFirstMovesInTheSixthPass) {
    GameObject& ball = rt.CreateObject("ball");
    ball.SetPosition({5, 5});
    SimpleTween::Move(&ball, Vector3{0, 0}, Vector3{10, 0}, 1.0f).SetDelay(0.5f);
    for (int pass = 1; pass <= 5; ++pass) {
        Frames(1);
        // During the delay the ball is not even put at the start of the move, so it stays at (5,
        // 5).
        EXPECT_EQ(ball.Position(), (Vector3{5, 5})) << "pass " << pass;
    }
    Frames(1);
    EXPECT_NEAR(ball.Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(ball.Position().y, 0.0f, 1e-6f);
}

TEST_F(SimpleTweenRun, CompletionsRunInOrderAfterTheExactEndValue) {
    std::vector<std::string> log;
    float last = 0.0f;
    float lastSeenByCompletion = 0.0f;
    // Steps of 0.1 s reach 0.35 s in the fourth pass, hence four updates. That pass overshoots the
    // duration, and the last value still has to equal 0.3 exactly, whatever the curve gives near
    // its end.
    SimpleTween::Value(nullptr, 0.0f, 0.3f, 0.35f)
        .SetEase(EaseAnim::EaseOutElastic)
        .SetOnUpdate([&](float v) {
            last = v;
            log.push_back("update");
        })
        .AddCompleteCallBack([&] {
            lastSeenByCompletion = last;
            log.push_back("first");
        })
        .AddCompleteCallBack(nullptr)
        .AddCompleteCallBack([&] { log.push_back("second"); });
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "update", "update", "update", "first", "second"}));
    EXPECT_EQ(lastSeenByCompletion, 0.3f);
}

TEST_F(SimpleTweenRun, MoveLandsExactlyOnTheEndAndReportsIt) {
    GameObject& ball = rt.CreateObject("ball");
    Vector3 reported;
    SimpleTween::Move(&ball, Vector3{1, 1}, Vector3{2.7f, -3.1f}, 0.3f)
        .SetEase(EaseAnim::EaseOutBack)
        .SetOnUpdate([&](Vector3 v) { reported = v; });
    // Four frames cover 0.3 s even if rounding leaves three steps slightly short of it.
    Frames(4);
    EXPECT_EQ(ball.Position(), (Vector3{2.7f, -3.1f}));
    EXPECT_EQ(reported, ball.Position());
}

TEST_F(SimpleTweenRun, VectorValueTweenMovesNothing) {
    GameObject& ball = rt.CreateObject("ball");
    ball.SetPosition({9, 9});
    SimpleTween::Value(&ball, Vector3{0, 0}, Vector3{1, 1}, 0.1f);
    Frames(2);
    EXPECT_EQ(ball.Position(), (Vector3{9, 9}));
}

TEST_F(SimpleTweenRun, OnlyTheCallbackOfTheEntrysKindIsCalled) {
    int floatCalls = 0;
    int vectorCalls = 0;
    // Both overloads are set on one tween. It was made from floats, so the vector callback stays
    // silent.
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f)
        .SetOnUpdate([&](Vector3) { ++vectorCalls; })
        .SetOnUpdate([&](float) { ++floatCalls; });
    Frames(2);
    EXPECT_EQ(floatCalls, 1);
    EXPECT_EQ(vectorCalls, 0);
}

TEST_F(SimpleTweenRun, DestroyedOwnerDoesNotStopItsMoveTween) {
    GameObject* ball = &rt.CreateObject("ball");
    int updates = 0;
    int completions = 0;
    SimpleTween::Move(ball, Vector3{0, 0}, Vector3{1, 0}, 0.2f)
        .SetOnUpdate([&](Vector3) { ++updates; })
        .AddCompleteCallBack([&] { ++completions; });
    rt.Destroy(ball);
    Frames(3);
    // The tween no longer has a position to write, yet it goes on reporting for its full 0.2 s.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SimpleTweenRun, CycledTweenRestartsWithoutItsDelay) {
    std::vector<float> values;
    int completions = 0;
    // Frames of 0.125 s are exact in binary, so the values can be compared without a tolerance.
    // The first frame exceeds the delay by 0.025 s, but that rest is not carried over, as the
    // first value is 0.5.
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.25f)
        .SetDelay(0.1f)
        .SetCycled()
        .SetOnUpdate([&](float v) { values.push_back(v); })
        .AddCompleteCallBack([&] { ++completions; });
    Frames(5, 0.125f);
    // A delay pass, then two cycles of two passes each.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f}));
    EXPECT_EQ(completions, 2);
}

TEST_F(SimpleTweenRun, TimeScaleZeroFreezesTweens) {
    Time::SetTimeScale(0.0f);
    float before = 0.0f;
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float v) { before = v; });
    Frames(5);
    EXPECT_EQ(before, 0.0f);
    Time::SetTimeScale(1.0f);
    Frames(1);
    // The five frozen frames add nothing: had they counted, the value would be near 0.6.
    EXPECT_NEAR(before, 0.1f, 1e-6f);
}

TEST_F(SimpleTweenRun, IdsAreFreshForEveryUseOfAnEntry) {
    SimpleTweenObject& first = SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f);
    int firstId = first.ID();
    Frames(1);
    EXPECT_TRUE(first.IsFree());
    SimpleTweenObject& second = SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f);
    EXPECT_EQ(&second, &first);  // the free entry is reused
    // Ids are handed out in sequence, and no other tween was made in between.
    EXPECT_EQ(second.ID(), firstId + 1);
    EXPECT_EQ(SimpleTween::PoolCount(), 1);
}

TEST_F(SimpleTweenRun, TweenStartedFromACompletionNeverTakesTheFinishingEntry) {
    SimpleTweenObject* started = nullptr;
    SimpleTweenObject& first = SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f);
    // The finishing entry still counts as busy while its completions run, so the new tween gets
    // another one and cannot overwrite the callbacks in progress.
    first.AddCompleteCallBack([&] { started = &SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f); });
    Frames(1);
    ASSERT_NE(started, nullptr);
    EXPECT_NE(started, &first);
    EXPECT_FALSE(started->IsFree());
}

TEST_F(SimpleTweenRun, RestartRunsAFinishedTweenAgain) {
    std::vector<float> values;
    SimpleTweenObject& tween =
        SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.25f).SetOnUpdate([&](float v) { values.push_back(v); });
    Frames(3, 0.125f);
    ASSERT_TRUE(tween.IsFree());
    // Restart works on the freed entry because nothing has reused it since. Its range, duration
    // and update callback are still there.
    tween.Restart();
    Frames(1, 0.125f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 0.5f}));
}

TEST(SimpleTweenRuntimes, ANewRuntimeGetsANewRunnerAndAnEmptyPool) {
    int oldCalls = 0;
    int oldId = 0;
    {
        Runtime first;
        oldId = SimpleTween::Value(nullptr, 0.0f, 1.0f, 5.0f).AddCompleteCallBack([&] { ++oldCalls; }).ID();
        first.Step(0.1f);
        EXPECT_EQ(SimpleTween::PoolCount(), 1);
    }
    // The pool is reached through static functions, so it has to go with the runtime that held the
    // runner, or the next runtime would inherit its tweens.
    EXPECT_EQ(SimpleTween::Instance(), nullptr);
    SimpleTween::Cancel(oldId, true);  // the old pool went with its runner
    EXPECT_EQ(oldCalls, 0);

    Runtime second;
    int calls = 0;
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f).AddCompleteCallBack([&] { ++calls; });
    // The 5 s tween of the first runtime would make this 2 if it were still in the pool.
    EXPECT_EQ(SimpleTween::PoolCount(), 1);
    second.Step(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(oldCalls, 0);
}

TEST(SimpleTweenRuntimes, RunnerDestroyedFromACallbackLeavesTheFrameSafe) {
    Runtime rt;
    int later = 0;
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f).AddCompleteCallBack([&] {
        // The runner goes away in the middle of its own pass, so the pass must keep the old
        // entries alive until it is over.
        rt.DestroyImmediate(&SimpleTween::Instance()->gameObject());
        // With the old runner gone, this call makes a new one with its own pool, and its tween
        // takes no part in the current pass.
        SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f).AddCompleteCallBack([&] { ++later; });
    });
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f).AddCompleteCallBack([&] { ++later; });
    rt.Step(0.1f);  // the second entry of the old pool still finishes in this pass
    EXPECT_EQ(later, 1);
    rt.Step(0.1f);  // the new runner starts, then steps the tween made from the callback
    rt.Step(0.1f);
    EXPECT_EQ(later, 2);
}

}  // namespace
}  // namespace qv
