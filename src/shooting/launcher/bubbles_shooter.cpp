/*
 * Sends the loaded ball along the aimed path, then pays for and collects the cells of its area.
 * InitStart prepares the ray selector and the swap paths and resets the combo. Shoot takes the
 * target cells and area left by aiming, flies the ball as a tween, lands it and asks for the next
 * one before its callback runs. ShootCollect is a separate step on the stored area, so it has to
 * run before aiming changes that area. goodShoots links the shots: a collected one raises it, an
 * empty one sets it to zero.
 */
#include "shooting/launcher/bubbles_shooter.h"

#include <utility>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/collect/shot_score.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/grid_cell_factory.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/grid_object.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/runtime.h"
#include "shooting/flight/booster_func.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/launcher_motion.h"
#include "shooting/trajectory/proc_curve.h"
#include "toolkit/touch/touch_pad.h"
#include "toolkit/tween/simple_tween.h"
#include "toolkit/tween/tween_ext.h"

namespace qv {

namespace {
constexpr int kArcSidePoints = 3;
}  // namespace

BubblesShooter* BubblesShooter::Instance() {
    return CurrentService<BubblesShooter>();
}

void BubblesShooter::Awake() {
    // A refused claim returns before isInstance_ is set, so the surplus launcher does not mark
    // itself as the one in service.
    if (!GetRuntime().Services().Claim(this)) {
        Log::Debug("a second launcher removes itself");
        GetRuntime().Destroy(&gameObject());
        return;
    }
    isInstance_ = true;
    // Nothing of it needs starting before others listen to its shots (WhenReady).
    GetRuntime().Services().MarkReady(this);
}

void BubblesShooter::OnDestroy() {
    // The flight of a shot is a tween on this object and ends with it.
    SimpleTween::Cancel(&gameObject(), false);
}

void BubblesShooter::InitStart(int minScore) {
    scale = AnchorScale(bubblePosition);
    nextScale = AnchorScale(nextBubblePosition);
    minBubbleScore = minScore;
    goodShoots = 0;
    if (ResetLevelScore) ResetLevelScore();
    shootBubblesOnBoartAtStart = GetShootBubblesFromBoard();
    colourRandom_ = GetRuntime().Rng().Split();

    // Clears away the line of an earlier start, so calling InitStart again does not leave two.
    shootLineObjects.clear();
    if (GameObject* old = shootLine.Get()) GetRuntime().DestroyImmediate(old);
    shootLine = &GetRuntime().CreateObject("ShootLine", &gameObject());
    shootLine->SetLocalPosition({});
    mRS = std::make_unique<MultiRaySelector<MainObject>>(showDebugLines, multiRaysCount, nReflections);

    const Vector2 current = AnchorPosition(bubblePosition).XY();
    const Vector2 next = AnchorPosition(nextBubblePosition).XY();
    const Vector2 spawn = AnchorPosition(instantiateBubblePosition).XY();
    // The two arcs take opposite signs of swapArcHeight; the way back of a swap is this path
    // reversed, so both directions follow the same curve.
    swapPath =
        std::make_unique<PolyLine>(ProcCurve::ArcCurve2D(current, next, kArcSidePoints, -swapArcHeight));
    swapPathReverse = std::make_unique<PolyLine>(swapPath->Reverse());
    initPath = std::make_unique<PolyLine>(ProcCurve::ArcCurve2D(spawn, next, kArcSidePoints, swapArcHeight));
    SetNextBubble(nullptr);
}

// ---------------------------------------------------------------- shot

void BubblesShooter::Shoot(Continuation completeCallBack) {
    ShootBubble* ball = shootBubble_.Get();
    GridCell* free = freeTargetGridCell_.Get();
    // Without a ball, a landing cell or a selected ray nothing is fired and ShootEvent stays
    // silent, yet the callback still runs so that the caller can go on.
    if (!ball || !free || !mRS || mRS->LastRayIndex() < 0) {
        if (completeCallBack) completeCallBack();
        return;
    }
    // Kept because the ball may be destroyed on landing, before ShootCollect reports the id.
    sbID = ball->ID();
    // The slot is empty before anyone hears of the shot: a booster spent by it gives the ordinary
    // bubble back to this slot while its own ball flies.
    shootBubble_.Reset();
    mRS->CachePathToFreeTarget(free->gameObject().Position().XY());

    // In flight the ball is out of the aim's way and, moved by hand, still reports trigger contacts.
    GameObject& g = ball->gameObject();
    for (Collider2D* c : g.GetComponentsInChildren<Collider2D>(true)) c->layer = kIgnoreRaycastLayer;
    // The circle has to be on for the contacts, whatever SetData chose for the waiting ball.
    ball->ActivateCollider(true);
    if (!g.GetComponent<Rigidbody2D>()) g.AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    if (decorateFlyingBall) decorateFlyingBall(g);

    // An eye shot is the hidden bubble's own shot: spending the booster must not hand it back too.
    if (const BoosterFunc* f = ball->Booster(); f && f->SpendsHiddenBubble()) DestroyHiddenShootBubble();
    ShootEvent.Invoke();

    // The flight owns copies of the path, since the selector may compute another one before the
    // ball arrives.
    auto points = std::make_shared<std::vector<Vector2>>(mRS->ShootLinePointsFT());
    auto lengths = std::make_shared<std::vector<float>>(mRS->ShootLineLengthsFT());
    const float length = lengths->empty() ? 0.0f : lengths->back();
    const int lastPoint = static_cast<int>(points->size()) - 1;
    // Weak references let the tween outlive the ball, the cells or the launcher; a missing ball or
    // launcher is skipped and a missing cell is passed on as null.
    Ref<ShootBubble> flying(ball);
    Ref<GridCell> hit = hitTargetGridCell_;
    Ref<GridCell> landing(free);
    std::optional<CellsGroup> area;
    if (hasShootArea_) area = shootArea_;
    Ref<BubblesShooter> self(this);
    // The last length is the whole distance: 12 units at speed 24 take 0.5 seconds, and a speed of
    // zero gives a duration of 0.
    SimpleTween::Value(&gameObject(), 0.0f, length, speed > 0.0f ? length / speed : 0.0f)
        .SetEase(ease)
        .SetOnUpdate([flying, points, lengths, lastPoint](float d) {
            if (ShootBubble* b = flying.Get()) {
                const Vector2 at = LauncherMotion::GetMultiLinePosition(d, *points, *lengths, lastPoint);
                b->gameObject().SetPosition({at.x, at.y, 0.0f});
            }
        })
        .AddCompleteCallBack([self, flying, hit, landing, area, completeCallBack] {
            // The ball lands before the next one is requested, and the callback comes last, so the
            // caller finds both done.
            if (ShootBubble* b = flying.Get())
                b->ApplyShootBubbleToGrid(hit.Get(), landing.Get(), area ? &*area : nullptr);
            if (BubblesShooter* s = self.Get()) {
                s->SetNextBubble(nullptr);
                if (s->debug && area)
                    Log::Debug("bubble group: ", area->ToString(), " length :", area->Length());
            }
            if (completeCallBack) completeCallBack();
        });
}

// ---------------------------------------------------------------- score

int BubblesShooter::BubbleScore() const {
    return ShotScore::BubbleScore(minBubbleScore, goodShoots);
}

int BubblesShooter::ShootAreaLength() const {
    return hasShootArea_ ? shootArea_.Length() : 0;
}

int BubblesShooter::AdditScore() const {
    // A combo of 2 gives 5 * 2 + 15 = 25.
    return 5 * ShotScore::Combo(goodShoots) + 15;
}

int BubblesShooter::ShootScore() const {
    return ShotScore::ShootScore(ShootAreaLength(), minBubbleScore, goodShoots);
}

bool BubblesShooter::ShotTakesEffect() const {
    // A bubble (or a ball matching like one) sticks where it cannot burst.
    if (smallestCollect_ > 1) return true;
    return hasShootArea_ && shootArea_.Length() > 0;
}

void BubblesShooter::ShootCollect(Continuation completeCallBack) {
    // A booster's area is collected as it was highlighted, a single cell too; a same-colour group
    // needs two bubbles besides the shot one.
    if (hasShootArea_ && shootArea_.Length() >= smallestCollect_) {
        if (debug) Log::Debug("shoot collect");
        // Raised before CollectArea, whose collection is delayed, so listeners hear of the match
        // before its cells are collected.
        if (isMatchIdArea) GameEvents::Current().MatchCollectByIdEvent.Invoke(sbID, shootArea_);
        CollectArea(shootArea_, std::move(completeCallBack));
        return;
    }
    // Reached with a group too small to burst on its own.
    if (hasShootArea_ && matchBlocker_) {
        // The bubble placed in the landing cell goes with the blocker and is paid for; an empty
        // landing cell is not.
        GridCell* landing = freeTargetGridCell_.Get();
        if (landing && !landing->IsEmpty()) shootArea_.Add(landing);
        if (shootArea_.Length() > 0) {
            if (debug) Log::Debug("machblocker collect ");
            CollectArea(shootArea_, std::move(completeCallBack));
            return;
        }
    }
    // Only a shot that collects nothing breaks the combo.
    goodShoots = 0;
    if (debug) Log::Debug("empty shoot collect ");
    if (completeCallBack) completeCallBack();
}

// The area is taken by value because collecting happens after a delay, by when the stored one may
// hold the next aim.
void BubblesShooter::CollectArea(CellsGroup area, Continuation completeCallBack) {
    // Paid with the combo before this shot; the labels show the grown one.
    const int paid = ShootScore();
    if (GridObject::ScoreSink()) GridObject::ScoreSink()(paid);
    // With goodShoots at 2, the payment uses 2 and the labels, computed after the delay, normally
    // use 3.
    ++goodShoots;
    Ref<BubblesShooter> self(this);
    TweenExt::DelayAction(
        &gameObject(), kCollectDelay,
        [self, area = std::move(area), completeCallBack = std::move(completeCallBack)]() mutable {
            // If the launcher is gone by then, the cells are still collected, with a label of 0.
            const int label = self ? self->BubbleScore() : 0;
            area.ShootCollect(label, true, std::move(completeCallBack));
        });
}

// ---------------------------------------------------------------- services

MatchGrid* BubblesShooter::Grid() const {
    // A grid set on the launcher wins over the board's current one; MatchGrid's own instance is
    // the last resort.
    if (grid) return grid;
    if (GameBoard* b = GameBoard::Instance())
        if (MatchGrid* g = b->CurrentGrid()) return g;
    return MatchGrid::Instance();
}

TouchPad* BubblesShooter::Pad() const {
    return touchPad ? touchPad.Get() : TouchPad::Instance();
}

Vector2 BubblesShooter::TouchWorldPos() const {
    const TouchPad* p = Pad();
    return p ? p->GetWorldTouchPos().XY() : Vector2{};
}

Vector3 BubblesShooter::AnchorPosition(const Ref<GameObject>& anchor) const {
    return anchor ? anchor->Position() : gameObject().Position();
}

Vector3 BubblesShooter::AnchorScale(const Ref<GameObject>& anchor) const {
    return anchor ? anchor->LocalScale() : Vector3{1.0f, 1.0f, 1.0f};
}

float BubblesShooter::BallRadius() const {
    const MatchGrid* g = Grid();
    return g && g->BubleRadius > 0.0f ? g->BubleRadius : GridCellFactory::kDefaultCellRadius;
}

}  // namespace qv
