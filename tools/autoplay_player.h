#pragma once
// The auto-player: plays a level scene through the runtime's input like a finger would. Before each
// shot it sweeps the launch cone, asks the game's own trajectory selector where each direction
// lands (bank shots come with it), asks the ball for the area it would clear, scores the board that
// would be left for the level's target, and aims at the middle of the best run of directions. It
// swaps first when the next bubble would do better.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/random.h"

namespace qv {

class GridCell;
class Runtime;
class ShootBubble;
struct LevelScene;

// When the player taps the ball to swap it with the next one.
enum class SwapHabit {
    WhenBetter,  // whenever the next ball has the better shot
    WhenStuck,   // only when the ball in hand can neither burst nor join anything
    Never,
};

// How a person plays, so that the proof of a level holds for people rather than for a machine
// with a perfect hand: the aim wanders a little, aiming takes time (which matters only against
// the clock), the swap is used as a habit, and a booster that the level hands out gets used.
struct SkillModel {
    std::string name = "exact";
    // The finger lands this many degrees off the chosen direction at most (uniform).
    float aimErrorDegrees = 0.0f;
    // Seconds of aiming per shot on timed levels, from the first moment the game takes a shot.
    float aimSeconds = 0.0f;
    SwapHabit swaps = SwapHabit::WhenBetter;
    // Loads an owned booster when its best shot takes at least this many bubbles (0: never).
    int boosterMinCleared = 0;
};

// The two players that every shipped level is proven with (docs/levels.md).
SkillModel CarefulPlayer();
SkillModel CasualPlayer();
// By name ("careful", "casual", "exact"); false for an unknown name.
bool SkillByName(const std::string& name, SkillModel& out);

struct AutoPlayerSettings {
    SkillModel skill;
    // Seeds the hand's own random source (never the game's), so that a run repeats exactly.
    std::uint64_t handSeed = 1;
    // Directions swept, in degrees from the right; the launch cone clips them.
    float minAngle = 30.0f;
    float maxAngle = 150.0f;
    float angleStep = 0.5f;
    // How far from the ball the finger goes (inside the view, outside the swap tap).
    float reach = 2.6f;
    bool allowSwap = true;
    // Frames to let a swap settle before the next decision may start (it also waits for the ball).
    int maxSettleFrames = 120;
};

// One decision: where the finger goes and what the player expects of it.
struct AimChoice {
    bool valid = false;
    bool swapFirst = false;
    float angle = 0.0f;
    Vector2 screen;
    float value = 0.0f;
    Ref<GridCell> landing;
    int cleared = 0;  // cells the shot takes away, falls included
    int joined = 0;   // bubbles of its colour that the ball touches where it stays
};

struct AutoPlayerStats {
    int decisions = 0;
    int shots = 0;
    int swaps = 0;
    // Shots whose landing cell was not the predicted one (the prediction and the game disagree,
    // or the hand's aim error moved the shot).
    int offAim = 0;
    int boostersUsed = 0;
    // Touches the player sent outside the launch cone (it never should).
    int outsideCone = 0;
    double slowestDecisionMs = 0.0;
    double totalDecisionMs = 0.0;
};

class AutoPlayer {
public:
    AutoPlayer(Runtime& rt, const LevelScene& scene, AutoPlayerSettings settings = {});
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Sets this frame's pointer; call once before every runtime step.
    void Feed();
    // The board waits for a shot and the ball sits still in its slot.
    bool ReadyToShoot() const;
    // Evaluates every direction now; public for the tests and the benchmark.
    AimChoice Decide(bool allowSwap);

    const AutoPlayerStats& Stats() const { return stats_; }
    // No direction has found a landing cell for a long while: the level cannot go on.
    bool Stuck() const { return fruitless_ >= kStuckDecisions; }

    static constexpr int kStuckDecisions = 60;
    // Shots to wait before trying a booster again after putting it back.
    static constexpr int kBoosterPatience = 3;

private:
    struct Frame {
        bool down;
        Vector2 screen;
    };
    void Send(const Frame& f);
    void ShotHandler();
    // The finger's point for a direction, after the hand's error; inside the cone.
    Vector2 HandPoint(float angle);
    // Waits out the aiming time of a timed level; true once the shot may go.
    bool AimedLongEnough();
    // Loads an owned booster for this shot when it is worth it; true while one is being tried.
    bool TryBooster();

    Runtime& rt_;
    const LevelScene& scene_;
    AutoPlayerSettings settings_;
    AutoPlayerStats stats_;
    std::vector<Frame> pending_;
    std::size_t pendingAt_ = 0;
    bool lastDown_ = false;
    Vector2 lastScreen_;
    bool swapped_ = false;  // the current decision follows a swap: no second one
    int settle_ = 0;
    int fruitless_ = 0;
    Ref<GridCell> expectedLanding_;
    bool expecting_ = false;
    std::uint64_t shotToken_ = 0;
    Random hand_;
    double readySince_ = -1.0;
    // The booster being tried for the coming shot, and the shots to wait before the next try.
    int boosterTrying_ = 0;
    int boosterRest_ = 0;
};

}  // namespace qv
