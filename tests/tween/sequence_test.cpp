/*
 * Exercises steps run one after another, side by side, and as a chain of sequences. A step is a
 * function that receives a done callback, and its owner moves on when done is called, whether
 * inside the step or frames later. The helpers below provide both kinds and write to a shared log,
 * so the order of the log shows the order of control. Start launches the first step before it
 * returns, and a step started from a tween's completion has its own tween advanced from the next
 * pass on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/tween/parallel_tween.h"
#include "toolkit/tween/tween_seq.h"
#include "toolkit/tween/tween_seq_gruop.h"
#include "tween_fixture.h"

namespace qv {
namespace {

using TweenSequences = testing::TweenTest;

// A step that logs its start and finishes after a tween of the given length.
TweenStep TimedStep(std::vector<std::string>& log, std::string name, float seconds) {
    // The log is captured by reference and has to outlive the step, while the name is copied.
    // Handing done to the tween as its completion is what ties the step's end to a frame.
    return [&log, name, seconds](std::function<void()> done) {
        log.push_back(name);
        SimpleTween::Value(nullptr, 0.0f, 1.0f, seconds).AddCompleteCallBack(std::move(done));
    };
}

TweenStep InstantStep(std::vector<std::string>& log, std::string name) {
    return [&log, name](std::function<void()> done) {
        log.push_back(name);
        // Calling done before returning makes the next step start inside this call.
        done();
    };
}

TEST_F(TweenSequences, StepsRunOneAfterAnotherThenTheCompletion) {
    std::vector<std::string> log;
    {
        TweenSeq seq;  // the sequence outlives its handle while its steps run
        seq.Add(TimedStep(log, "a", 0.1f));
        seq.Add(InstantStep(log, "b"));
        seq.Add(TimedStep(log, "c", 0.2f));
        seq.OnComplete([&] { log.push_back("complete"); });
        seq.Start();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // The end of a starts b, which finishes at once and starts c, all in one frame. The tween of c
    // gets its first step in the next frame, so c needs two more.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "complete"}));
}

TEST_F(TweenSequences, CompletionFollowsIsCompleteAndRestartRunsAgain) {
    std::vector<std::string> log;
    TweenSeq seq;
    seq.Add(TimedStep(log, "a", 0.1f));
    bool sawComplete = false;
    // The state must already be complete when the callback runs, because the callback reads it.
    seq.OnComplete([&] { sawComplete = seq.IsComplete(); });
    seq.Start();
    EXPECT_FALSE(seq.IsComplete());
    Frames(1);
    EXPECT_TRUE(sawComplete);
    seq.Start();
    EXPECT_FALSE(seq.IsComplete());
    Frames(1);
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
}

TEST_F(TweenSequences, EmptyOnesCompleteInsideStartButAnEmptyChainNever) {
    int seqDone = 0;
    TweenSeq seq;
    seq.OnComplete([&] { ++seqDone; });
    seq.Start();
    EXPECT_EQ(seqDone, 1);
    EXPECT_TRUE(seq.IsComplete());

    int parallelDone = 0;
    ParallelTween parallel;
    parallel.Start([&] { ++parallelDone; });
    EXPECT_EQ(parallelDone, 1);

    int chainDone = 0;
    TweenSeqGruop chain;
    chain.OnComplete([&] { ++chainDone; });
    // Unlike the two empty groups above, an empty chain reports no completion, neither inside
    // Start nor in later frames.
    chain.Start();
    Frames(3);
    EXPECT_EQ(chainDone, 0);
}

TEST_F(TweenSequences, BrokenDuringAStepNeverCompletes) {
    std::vector<std::string> log;
    TweenSeq seq;
    seq.Add(TimedStep(log, "a", 0.2f));
    seq.Add(InstantStep(log, "b"));
    seq.OnComplete([&] { log.push_back("complete"); });
    seq.Start();
    Frames(1);
    seq.Break();
    EXPECT_TRUE(seq.IsComplete());
    // The step has 0.1 s left when the sequence is broken, so three frames leave time for a late
    // done, which must not start b.
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(TweenSequences, StepThatNeverCallsDoneStallsTheSequence) {
    std::vector<std::string> log;
    TweenSeq seq;
    seq.Add([&](std::function<void()>) { log.push_back("stuck"); });
    seq.Add(InstantStep(log, "after"));
    seq.Start();
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"stuck"}));
    EXPECT_FALSE(seq.IsComplete());
}

TEST_F(TweenSequences, DoneCalledTwiceAdvancesOnce) {
    std::vector<std::string> log;
    TweenSeq seq;
    seq.Add([&](std::function<void()> done) {
        // This first call runs b and the completion before it returns. The second then meets a
        // sequence that has already moved on.
        done();
        done();
    });
    seq.Add(InstantStep(log, "b"));
    seq.OnComplete([&] { log.push_back("complete"); });
    seq.Start();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "complete"}));
}

TEST_F(TweenSequences, LeftoverDoneOfAnEarlierRunDoesNothing) {
    std::vector<std::string> log;
    std::function<void()> firstDone;
    int runs = 0;
    TweenSeq seq;
    seq.Add([&](std::function<void()> done) {
        // Just the first run's done is kept, and the second run's is dropped, so the second run
        // stays in this step for good.
        if (++runs == 1) firstDone = done;
    });
    seq.Add(InstantStep(log, "b"));
    seq.Start();
    seq.Start();
    // If done were not tied to its run, this call would push the second run on to b.
    firstDone();
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequences, RemoveAndClearChangeTheSteps) {
    std::vector<std::string> log;
    TweenSeq seq;
    seq.Add(InstantStep(log, "a"));
    TweenSeq::StepId b = seq.Add(InstantStep(log, "b"));
    seq.Add(InstantStep(log, "c"));
    seq.Remove(b);
    // An id is not a position: if it were, removing it twice would take c out as well.
    seq.Remove(b);
    seq.Start();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    seq.Clear();
    EXPECT_EQ(seq.StepCount(), 0);
}

TEST_F(TweenSequences, CycleRepeatsWithACompletionPerPassUntilBroken) {
    std::vector<std::string> log;
    TweenSeq seq;
    seq.Add(TimedStep(log, "a", 0.1f));
    int passes = 0;
    seq.OnComplete([&] {
        if (++passes == 3) seq.Break();
    });
    seq.StartCycle();
    // Three of the six frames are spare and would push the count past 3 if Break had no effect.
    Frames(6);
    EXPECT_EQ(passes, 3);
    // Each completion follows the start of the next pass; the fourth pass was started, then broken.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TweenSequences, CycleOfInstantStepsIsStoppedInsteadOfOverflowing) {
    std::vector<std::string> log;
    TweenSeq seq;
    seq.Add(InstantStep(log, "a"));
    // Here each pass ends inside its own start, so an unchecked cycle would nest deeper and never
    // return. The bounds below are loose on purpose and leave the exact limit open.
    seq.StartCycle();
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_GT(log.size(), 1u);
    EXPECT_LT(log.size(), 1000u);
}

TEST_F(TweenSequences, ParallelGroupCompletesWhenTheLastStepIsDone) {
    std::vector<std::string> log;
    ParallelTween parallel;
    parallel.Add(TimedStep(log, "slow", 0.3f));
    parallel.Add(TimedStep(log, "fast", 0.1f));
    parallel.Add(InstantStep(log, "now"));
    int done = 0;
    parallel.Start([&] { ++done; });
    EXPECT_EQ(log, (std::vector<std::string>{"slow", "fast", "now"}));
    // After 0.2 s two of the three steps are done, and the slow one ends in the third frame.
    Frames(2);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenSequences, ParallelGroupOfInstantStepsCompletesInsideStart) {
    std::vector<std::string> log;
    ParallelTween parallel;
    parallel.Add(InstantStep(log, "a"));
    parallel.Add(InstantStep(log, "b"));
    // The step a is done before b has even started. The group must still wait for b, so it cannot
    // complete merely because no started step is pending.
    parallel.Start([&] { log.push_back("complete"); });
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "complete"}));
}

TEST_F(TweenSequences, ChainRunsSequencesInTurnAndTakesOverTheirCompletions) {
    std::vector<std::string> log;
    TweenSeq first;
    first.Add(TimedStep(log, "first", 0.1f));
    // The chain needs each sequence's completion to know when to start the next, so it replaces
    // this one and "lost" stays out of the log.
    first.OnComplete([&] { log.push_back("lost"); });
    TweenSeq second;
    second.Add(TimedStep(log, "second", 0.1f));
    TweenSeqGruop chain;
    chain.Add(first);
    chain.Add(second);
    chain.OnComplete([&] { log.push_back("chain"); });
    chain.Start();
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "chain"}));
}

}  // namespace
}  // namespace qv
