// The bubble queue: colours from the board, new bubbles rolling in, the refill after a shot and
// the swap of the two slots.

#include <utility>

#include "levelplay/board/game_enums.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/creator.h"
#include "levelplay/objects/main_object.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "shooting/launcher/launcher_motion.h"
#include "toolkit/tween/parallel_tween.h"
#include "toolkit/tween/simple_tween.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

// ---------------------------------------------------------------- colours

std::vector<const MainObjectKind*> BubblesShooter::GetShootBubblesFromBoard() const {
    std::vector<const MainObjectKind*> out;
    const MatchGrid* g = Grid();
    if (!g || !g->goSet) return out;
    // Each entry adds its kind at most once and the count is ignored, so a colour with 30 bubbles
    // left is as likely in RandomColour as one with 2.
    for (const auto& [id, count] : g->GetMainObjectsDataDict()) {
        const MainObjectKind* kind = g->goSet->GetMainObject(id);
        if (kind && kind->CanUseAsShootBubbles()) out.push_back(kind);
    }
    return out;
}

// Hands out a reference to a member list. In FromCurrentBoard mode each call rebuilds that list,
// so a reference kept from an earlier call changes its contents.
const std::vector<const MainObjectKind*>& BubblesShooter::CurrentColours() {
    if (getShootBubbleMode != GetShootBubbleMode::FromCurrentBoard) return shootBubblesOnBoartAtStart;
    shootBubblesOnBoartAtCurrTime = GetShootBubblesFromBoard();
    return shootBubblesOnBoartAtCurrTime;
}

const MainObjectKind* BubblesShooter::RandomColour(const std::vector<const MainObjectKind*>& colours) {
    // An empty list draws nothing from the colour stream, and the null result becomes "no bubble"
    // in InstantiateShootBubble.
    if (colours.empty()) return nullptr;
    return colours[static_cast<std::size_t>(colourRandom_.Range(0, static_cast<int>(colours.size())))];
}

// ---------------------------------------------------------------- refill

void BubblesShooter::SetNextBubble(std::function<void()> completeCallBack) {
    if (debug) Log::Debug("SetNextBubble");
    // Copied: with colours from the current board the list is rebuilt by the next refill.
    const std::vector<const MainObjectKind*> colours = CurrentColours();
    // With no colours the callback runs at once, before the slots or refillsRunning_ are touched.
    if (colours.empty()) {
        if (completeCallBack) completeCallBack();
        return;
    }
    // The ordinary bubble comes back to an empty slot; after a booster shot over a character's
    // ball that ball holds the slot, and the ordinary bubble waits behind it.
    ShootBubble* hidden = hiddenShootBubble_.Get();
    if (hidden && !shootBubble_) {
        shootBubble_ = hidden;
        hidden->gameObject().SetActive(true);
        hiddenShootBubble_.Reset();
    }
    // The steps outlive this call, so they hold a Ref and check it. Each one still calls done when
    // the launcher is gone, which keeps the sequence moving to its end.
    Ref<BubblesShooter> self(this);
    TweenSeq seq;
    // What the steps do depends on the slots. Both empty: this step fills the next slot, then the
    // second moves that bubble to the current slot and rolls in another. After an ordinary shot
    // only the current slot is empty, so this step is skipped. When a hidden bubble has just come
    // back and the next slot is full, both are skipped.
    seq.Add([self, colours](std::function<void()> done) {
        if (!self || self->shootBubbleNext_) return done();
        self->RollInNext(colours, 1.0f, std::move(done));
    });
    seq.Add([self, colours](std::function<void()> done) {
        if (!self || self->shootBubble_) return done();
        self->MoveNextToCurrent(colours, std::move(done));
    });
    seq.Add([self, completeCallBack = std::move(completeCallBack)](std::function<void()> done) {
        // Lowered before the callback, so a callback that asks Refilling() no longer counts this
        // refill.
        if (self) --self->refillsRunning_;
        if (completeCallBack) completeCallBack();
        done();
    });
    // Raised before Start: with both slots full the steps call done without any tween, so the
    // matching decrement may not wait for a later frame.
    ++refillsRunning_;
    seq.Start();
}

// A new bubble appears at the spawn point and rolls into the next slot.
void BubblesShooter::RollInNext(const std::vector<const MainObjectKind*>& colours, float timeFactor,
                                std::function<void()> done) {
    ShootBubble* b = InstantiateShootBubble(RandomColour(colours), AnchorPosition(instantiateBubblePosition));
    // The slot counts as filled from the moment the roll starts, so a refill or swap arriving
    // meanwhile already sees this bubble.
    shootBubbleNext_ = b;
    if (!b) return done();
    GameObject* g = &b->gameObject();
    const Vector3 from = scale;
    const Vector3 to = nextScale;
    // timeFactor shortens the roll: a path of length 6 at swapSpeed 30 takes 0.2 s with factor 1
    // and 0.1 s with 0.5. initPath must have been built by then.
    LauncherMotion::MoveAlongPath(
        g, *initPath, initPath->Length() * timeFactor / swapSpeed, 0.0f, EaseAnim::EaseLinear,
        [g = Ref<GameObject>(g), from, to](float t) { LauncherMotion::LerpScale(g.Get(), from, to, t); },
        std::move(done));
}

void BubblesShooter::MoveNextToCurrent(const std::vector<const MainObjectKind*>& colours,
                                       std::function<void()> done) {
    ShootBubble* next = shootBubbleNext_.Get();
    // Nothing to move: a new bubble rolls into the next slot and the current slot is left as it
    // was.
    if (!next) return RollInNext(colours, 0.5f, std::move(done));
    GameObject* g = &next->gameObject();
    // A quick shot can land while the next bubble is still rolling in: it arrives at once, so two
    // moves never pull at one bubble.
    SimpleTween::Cancel(g, true, CancelCondition::SetEndValue);
    Ref<BubblesShooter> self(this);
    Ref<ShootBubble> moving(next);
    const Vector3 from = nextScale;
    const Vector3 to = scale;
    LauncherMotion::MoveAlongPath(
        g, *swapPathReverse, swapPathReverse->Length() / swapSpeed, 0.0f, EaseAnim::EaseLinear,
        [g = Ref<GameObject>(g), from, to](float t) { LauncherMotion::LerpScale(g.Get(), from, to, t); },
        [self, moving, colours, done = std::move(done)]() mutable {
            // The slots change hands only on arrival. Until then shootBubble_ is empty, so
            // ShowShootLine and Swap return early and the moving bubble can be neither aimed nor
            // swapped.
            if (!self) return done();
            if (moving) self->shootBubble_ = moving;
            self->shootBubbleNext_.Reset();
            self->RollInNext(colours, 0.5f, std::move(done));
        });
}

// ---------------------------------------------------------------- swap

void BubblesShooter::Swap(std::function<void()> completeCallBack) {
    ShootBubble* current = shootBubble_.Get();
    ShootBubble* next = shootBubbleNext_.Get();
    // A swap needs both balls; otherwise nothing moves, but the callback still runs so that a
    // caller waiting on it can go on.
    if (!current || !next || !swapPath) {
        if (completeCallBack) completeCallBack();
        return;
    }
    // Unlike in a refill, the slots are exchanged before the balls move, so aiming and a second
    // swap already work with the new order while both are under way.
    shootBubble_ = next;
    shootBubbleNext_ = current;
    GameObject* toNext = &current->gameObject();
    GameObject* toCurrent = &next->gameObject();
    const Vector3 s = scale;
    const Vector3 ns = nextScale;
    // The tween steps get their own copies of the paths, scales and speed and never touch the
    // launcher, so they do not depend on its members staying alive or unchanged.
    const PolyLine forward = *swapPath;
    const PolyLine backward = *swapPathReverse;
    const float speedNow = swapSpeed;
    ParallelTween par;
    par.Add([toNext = Ref<GameObject>(toNext), forward, s, ns, speedNow](std::function<void()> done) {
        if (!toNext) return done();
        LauncherMotion::MoveAlongPath(
            toNext.Get(), forward, forward.Length() / speedNow, 0.0f, EaseAnim::EaseLinear,
            [toNext, s, ns](float t) { LauncherMotion::LerpScale(toNext.Get(), s, ns, t); }, std::move(done));
    });
    par.Add([toCurrent = Ref<GameObject>(toCurrent), backward, s, ns, speedNow](std::function<void()> done) {
        if (!toCurrent) return done();
        LauncherMotion::MoveAlongPath(
            toCurrent.Get(), backward, backward.Length() / speedNow, 0.0f, EaseAnim::EaseLinear,
            [toCurrent, s, ns](float t) { LauncherMotion::LerpScale(toCurrent.Get(), ns, s, t); },
            std::move(done));
    });
    // A part whose ball has been destroyed reports done at once, so it does not hold back the
    // callback.
    par.Start(std::move(completeCallBack));
}

// ---------------------------------------------------------------- making balls

ShootBubble* BubblesShooter::InstantiateShootBubble(int id, Vector3 position) {
    const MatchGrid* g = Grid();
    return InstantiateShootBubble(g && g->goSet ? g->goSet->GetMainObject(id) : nullptr, position);
}

ShootBubble* BubblesShooter::InstantiateShootBubble(const MainObjectKind* kind, Vector3 position) {
    if (!kind) {
        if (debug) Log::Debug("no bubble template");
        return nullptr;
    }
    GameObject& g = Creator::CreateKindObject(*kind, &gameObject(), BallRadius(), true);
    // The colour the shot carries into the grid: a bubble of the kind, not yet in any cell.
    auto* m = g.AddComponent<MainObject>();
    // The fields are copied one by one: a new field of the kind that a shot bubble needs has to be
    // added here too.
    m->id = kind->id;
    m->picture = kind->picture;
    m->GuiObjectImage = kind->GuiObjectImage;
    m->withScore = kind->withScore;
    m->match = kind->match;
    m->canUseAsShootBubbles = kind->canUseAsShootBubbles;
    return Prepare(g, position);
}

ShootBubble* BubblesShooter::InstantiateShootBubbleBooster(const Template& ballTemplate, Vector3 position) {
    GameObject* g = ballTemplate.Instantiate(&gameObject());
    if (!g) {
        if (debug) Log::Debug("no booster ball template");
        return nullptr;
    }
    // No MainObject is added here, unlike for a coloured bubble; the ball has only what its
    // template brings.
    return Prepare(*g, position);
}

ShootBubble* BubblesShooter::InstantiateCharacterBall(const Template& ballTemplate, GameObject* tBall) {
    if (!Exists(tBall)) return nullptr;
    GameObject* g = ballTemplate.Instantiate(tBall);
    if (!g) return nullptr;
    // The ball starts as a child of tBall and follows it until CharacterBallRoutine moves it under
    // the launcher after ballFlyDelay.
    return Prepare(*g, tBall->Position());
}

ShootBubble* BubblesShooter::Prepare(GameObject& ball, Vector3 position) {
    // A template may already carry a ShootBubble; that one is kept, and a plain ball gets a new
    // one.
    ShootBubble* sb = ball.GetComponent<ShootBubble>();
    if (!sb) sb = ball.AddComponent<ShootBubble>();
    Ref<BubblesShooter> self(this);
    // Balls in either slot share this click handler, so a tap on the current or the next one has
    // the same effect.
    sb->SetData(SortingOrder::ShootBall, true, [self] {
        if (self) self->ShootBubbleClickEventHandler();
    });
    ball.SetLocalScale({1.0f, 1.0f, 1.0f});
    ball.SetPosition(position);
    return sb;
}

}  // namespace qv
