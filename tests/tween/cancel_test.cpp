/*
 * Runs tweens for a few frames, stops them by reference, id, owner or all at once, and checks what
 * reached the callbacks. Cancel reports a last value through the update callback and runs
 * completions on request, while Remove and ForceCancelAll leave completions out. The callbacks
 * capture test locals by reference, so the counts and values left there are the evidence. Several
 * tests step extra frames after the stop, because a tween that was still alive would give itself
 * away only then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tween_fixture.h"

namespace qv {
namespace {

using TweenCancel = testing::TweenTest;

TEST_F(TweenCancel, ReportsTheChosenValueOnceAndCompletesOnlyWhenAsked) {
    struct Case {
        bool onComplete;
        CancelCondition condition;
        float expected;
    };
    // A linear tween from 2 to 12 over 1 s, cancelled 0.25 s in (value 4.5).
    const Case cases[] = {
        {false, CancelCondition::AsIs, 4.5f},          {true, CancelCondition::AsIs, 4.5f},
        {false, CancelCondition::SetStartValue, 2.0f}, {true, CancelCondition::SetStartValue, 2.0f},
        {false, CancelCondition::SetEndValue, 12.0f},  {true, CancelCondition::SetEndValue, 12.0f},
    };
    // Each round has to end with its tween stopped, because the callbacks refer to values and
    // completions, which die with the round.
    for (const Case& k : cases) {
        std::vector<float> values;
        int completions = 0;
        SimpleTweenObject& tween = SimpleTween::Value(nullptr, 2.0f, 12.0f, 1.0f)
                                       .SetOnUpdate([&](float v) { values.push_back(v); })
                                       .AddCompleteCallBack([&] { ++completions; });
        Frames(1, 0.25f);
        tween.Cancel(k.onComplete, k.condition);
        EXPECT_TRUE(tween.IsFree());
        // A tween that survived the cancel would add 7 and 9.5 in these two frames.
        Frames(2, 0.25f);
        // The first value is the ordinary step, 2 + 10 * 0.25 = 4.5, and the second is the report
        // made by Cancel. AsIs therefore gives 4.5 twice.
        EXPECT_EQ(values, (std::vector<float>{4.5f, k.expected})) << static_cast<int>(k.condition);
        EXPECT_EQ(completions, k.onComplete ? 1 : 0) << static_cast<int>(k.condition);
    }
}

TEST_F(TweenCancel, WaitingMoveTweenCancelledPutsTheOwnerAtItsStart) {
    GameObject& ball = rt.CreateObject("ball");
    ball.SetPosition({7, 7});
    SimpleTween::Move(&ball, Vector3{1, 2}, Vector3{5, 6}, 1.0f).SetDelay(1.0f);
    // Two frames use 0.2 s of the 1 s delay, so the move has not touched the ball yet and it still
    // sits at (7, 7). The cancel reports progress zero, which is the start value and not the
    // current position.
    Frames(2);
    SimpleTween::Cancel(&ball, false);
    EXPECT_EQ(ball.Position(), (Vector3{1, 2}));
}

TEST_F(TweenCancel, SecondCancelDoesNothing) {
    int updates = 0;
    int completions = 0;
    SimpleTweenObject& tween = SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f)
                                   .SetOnUpdate([&](float) { ++updates; })
                                   .AddCompleteCallBack([&] { ++completions; });
    // No frame has run, so the single update counted below comes from this cancel and not from a
    // step.
    tween.Cancel(true);
    tween.Cancel(true);
    SimpleTween::Cancel(tween.ID(), true);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 1);
}

// Ids belong to one use of an entry, not to the entry itself, so an id kept after its tween ended
// must match nothing.
TEST_F(TweenCancel, StaleIdLeavesTheEntrysNextTweenAlone) {
    SimpleTweenObject& first = SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f);
    int staleId = first.ID();
    Frames(1);
    int updates = 0;
    int completions = 0;
    SimpleTweenObject& second = SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f)
                                    .SetOnUpdate([&](float) { ++updates; })
                                    .AddCompleteCallBack([&] { ++completions; });
    // Everything below depends on both tweens sharing one entry, so the test stops here if they do
    // not.
    ASSERT_EQ(&second, &first);
    SimpleTween::Cancel(staleId, true, CancelCondition::SetEndValue);
    SimpleTween::Remove(staleId);
    EXPECT_FALSE(second.IsFree());
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(completions, 0);
    // Remove takes an entry out of the pool, so a count of 1 shows that the stale id did not reach
    // it.
    EXPECT_EQ(SimpleTween::PoolCount(), 1);
}

TEST_F(TweenCancel, ByOwnerStopsEveryTweenOfThatOwnerOnly) {
    GameObject& a = rt.CreateObject("a");
    GameObject& b = rt.CreateObject("b");
    SimpleTweenObject& moveA = SimpleTween::Move(&a, Vector3{}, Vector3{1, 1}, 1.0f);
    // A value tween does not move its owner; the owner serves here as the key by which Cancel
    // finds it.
    SimpleTweenObject& valueA = SimpleTween::Value(&a, 0.0f, 1.0f, 1.0f);
    SimpleTweenObject& moveB = SimpleTween::Move(&b, Vector3{}, Vector3{1, 1}, 1.0f);
    Frames(1);
    SimpleTween::Cancel(&a, false);
    EXPECT_TRUE(moveA.IsFree());
    EXPECT_TRUE(valueA.IsFree());
    EXPECT_FALSE(moveB.IsFree());
}

TEST_F(TweenCancel, ByOwnerWithAValueReportsThatValue) {
    GameObject& a = rt.CreateObject("a");
    float reported = 0.0f;
    Vector3 position;
    SimpleTween::Value(&a, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float v) { reported = v; });
    SimpleTween::Move(&a, Vector3{}, Vector3{4, 4}, 1.0f).SetOnUpdate([&](Vector3 v) { position = v; });
    Frames(1);
    // One frame brings the value tween to about 0.1, so 0.75 can only come from the cancel.
    SimpleTween::Cancel(&a, false, 0.75f);
    EXPECT_EQ(reported, 0.75f);
    SimpleTween::Move(&a, Vector3{}, Vector3{4, 4}, 1.0f).SetOnUpdate([&](Vector3 v) { position = v; });
    // For a move tween the given vector goes to the callback and also to the owner's position.
    SimpleTween::Cancel(&a, false, Vector3{3, 2});
    EXPECT_EQ(position, (Vector3{3, 2}));
    EXPECT_EQ(a.Position(), (Vector3{3, 2}));
}

TEST_F(TweenCancel, NothingToCancelDoesNothing) {
    SimpleTween::Cancel(static_cast<GameObject*>(nullptr), true);
    SimpleTween::Cancel(12345, true);
    // With no runner and no entries yet, these calls must not create any, which the pool count of
    // 0 confirms.
    SimpleTween::ForceCancelAll();
    SimpleTween::Remove(12345);
    EXPECT_EQ(SimpleTween::PoolCount(), 0);
    GameObject* gone = &rt.CreateObject("gone");
    int updates = 0;
    SimpleTween::Value(gone, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float) { ++updates; });
    rt.DestroyImmediate(gone);
    // A cancel that still matched the tween would report a value, as cancelling before the first
    // step does elsewhere, so zero updates means the destroyed owner is not matched.
    SimpleTween::Cancel(gone, true);
    EXPECT_EQ(updates, 0);
}

TEST_F(TweenCancel, ForceCancelAllStopsEverythingWithoutCompletions) {
    int completions = 0;
    // The pointers are kept while further tweens are added, which relies on entries staying at
    // their address as the pool grows.
    std::vector<SimpleTweenObject*> tweens;
    for (int i = 0; i < 3; ++i) {
        tweens.push_back(
            &SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f).AddCompleteCallBack([&] { ++completions; }));
    }
    SimpleTween::ForceCancelAll();
    for (auto* t : tweens) EXPECT_TRUE(t->IsFree());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenCancel, RemoveDropsTheEntryWithoutCallbacks) {
    int calls = 0;
    int id = SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f)
                 .SetOnUpdate([&](float) { ++calls; })
                 .AddCompleteCallBack([&] { ++calls; })
                 .ID();
    // The second tween outlasts the test, so a count of 1 after Remove shows that just the named
    // entry went.
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 5.0f);
    SimpleTween::Remove(id);
    EXPECT_EQ(SimpleTween::PoolCount(), 1);
    Frames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenCancel, RemovingItselfFromItsOwnCompletionIsSafe) {
    int calls = 0;
    // The id must exist before the callback that captures it by reference. The callback runs in a
    // later frame, when the assignment has long happened.
    int id = 0;
    id = SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f)
             .AddCompleteCallBack([&] { SimpleTween::Remove(id); })
             .AddCompleteCallBack([&] { ++calls; })
             .ID();
    Frames(2);
    // The second completion still runs although the first one removed the entry, so the list of
    // callbacks has to outlive the removal.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SimpleTween::PoolCount(), 0);
}

// The usual way to chain animations of one object: its completion stops the object's tweens and
// starts the next one. That next tween must survive, whichever entry it lands in.
TEST_F(TweenCancel, TweenStartedAfterCancellingTheOwnerFromACompletionSurvives) {
    GameObject& ball = rt.CreateObject("ball");
    int secondDone = 0;
    SimpleTweenObject* second = nullptr;
    SimpleTween::Move(&ball, Vector3{}, Vector3{1, 0}, 0.1f).AddCompleteCallBack([&] {
        // The finishing tween still belongs to the ball here. Asking for completions must not run
        // this callback again, or it would call itself without end.
        SimpleTween::Cancel(&ball, true);
        second = &SimpleTween::Move(&ball, Vector3{1, 0}, Vector3{2, 0}, 0.1f).AddCompleteCallBack([&] {
            ++secondDone;
        });
    });
    Frames(1);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsFree());
    // The next move was made during the first pass and takes its whole 0.1 s in this one.
    Frames(1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(ball.Position(), (Vector3{2, 0}));
}

TEST_F(TweenCancel, CancelWithCompletionFromItsOwnCompletionRunsItOnce) {
    GameObject& ball = rt.CreateObject("ball");
    int completions = 0;
    SimpleTween::Value(&ball, 0.0f, 1.0f, 0.1f).AddCompleteCallBack([&] {
        ++completions;
        SimpleTween::Cancel(&ball, true);
    });
    // The second frame would reveal a completion that was merely postponed instead of dropped.
    Frames(2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace qv
