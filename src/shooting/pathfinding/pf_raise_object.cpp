/*
 * Drives the creature by splitting decisions from movement: UpdatePath searches and records the
 * goal, and Update later acts on the flags it left, starting, cancelling or finishing walks.
 * InitStart must come first, as it builds the map and finder and starts the entrance, whose end
 * opens the gate for walking. During a walk the tween keeps anchored current, so the next search
 * has a starting cell. The completion callback clears moving and decides whether the final move is
 * due.
 */
#include "shooting/pathfinding/pf_raise_object.h"

#include <algorithm>
#include <cmath>

#include "levelplay/board/game_board.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "platform/time_state.h"
#include "shooting/pathfinding/map.h"
#include "shooting/pathfinding/path_finder.h"
#include "shooting/pathfinding/pf_cell.h"
#include "toolkit/geometry/poly_line.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {
constexpr const char* kBodyName = "Body";
constexpr float kWaddleDegrees = 7.0f;
constexpr float kWaddlePerSecond = 11.0f;
}  // namespace

PFRaiseObject::PFRaiseObject() = default;
PFRaiseObject::~PFRaiseObject() = default;

GameBoard* PFRaiseObject::Board() const {
    return gBoard ? gBoard : GameBoard::Instance();
}

GameObject* PFRaiseObject::GridParent() const {
    if (gridParent) return gridParent;
    return grid ? grid->CellsParent.Get() : nullptr;
}

GridCell* PFRaiseObject::CellInColumn(GridCell* rowCell, int column) const {
    if (!rowCell || !rowCell->GRow || rowCell->GRow->Length() == 0) return nullptr;
    // A row narrower than the start column still gets a cell: its last one.
    return (*rowCell->GRow)[std::min(column, rowCell->GRow->Length() - 1)];
}

void PFRaiseObject::InitStart() {
    // Without a board (a test, a tool) the grid set beforehand is used.
    if (GameBoard* board = Board()) grid = board->CurrentGrid();
    if (!grid) return;
    gameObject().SetActive(true);

    GridRow* bottom = grid->GetBottomRow();
    GridCell* start = nullptr;
    // Takes index 5 in a row of eleven cells, but index 3 in a row of four.
    if (bottom && bottom->Length() > 0) start = (*bottom)[std::min(kStartColumn, bottom->Length() - 1)];
    // With the start cell as the first target, a search whose goal is that same cell counts as no
    // change and starts no walk.
    target = start;
    anchored = start;
    // These are raw pointers into the old map's nodes, which are freed when the map is replaced
    // below.
    path.clear();
    moving = canUpdatePathPosition = pathChanged = winMoove = gameWin = false;

    map = std::make_unique<Map>(grid);
    mapDirty_ = false;
    topRow = grid->GetRow(0);
    pF = std::make_unique<PathFinder>();
    addRowSubscription_ =
        Subscription(MatchGrid::AddEmtyRowEvent(), [this](GridRow*, int) { mapDirty_ = true; });

    if (start) gameObject().SetLocalScale(start->gameObject().LossyScale());
    // Recorded here so that the first speed measurement does not include a jump from an older
    // position.
    oldPosition = gameObject().LocalPosition();
    if (start) StartRoutine(Entrance());
}

Routine PFRaiseObject::Entrance() {
    co_await WaitUntil{[this] {
        GameBoard* b = Board();
        return !b || b->Started();
    }};
    // Read again through the Ref after the wait, because the cell may have gone in the meantime.
    GridCell* start = anchored.Get();
    if (!start) co_return;
    moving = true;
    SimpleTween::Move(&gameObject(), gameObject().Position(), start->gameObject().Position(),
                      kEntranceSeconds)
        .AddCompleteCallBack([this] {
            moving = false;
            // Until this is set, Update returns before its walking code, so no walk can compete
            // with the entrance tween.
            canUpdatePathPosition = true;
            // Parenting comes before the search because walks are computed in the parent's local
            // space.
            if (GameObject* parent = GridParent()) gameObject().SetParent(parent, true);
            UpdatePath();
        });
}

void PFRaiseObject::UpdatePath() {
    if (GameBoard* board = Board(); board && board->CurrentGrid()) grid = board->CurrentGrid();
    GridCell* from = anchored.Get();
    // Emptied before the map is touched, since a rebuild frees the nodes it points at.
    path.clear();
    if (from && map && pF) {
        if (mapDirty_) {
            map->CreateMap(grid);
            mapDirty_ = false;
        } else {
            map->UpdateMap(grid);
        }
        pF->CreatePathToTop(map.get(), map->NodeOf(from));
        if (const auto* found = pF->FullPath()) path = *found;
    }
    // An empty result stays marked as a change: a walk in progress is then stopped, while target
    // keeps the previous goal.
    pathChanged = true;
    if (!path.empty()) {
        GridCell* goal = path.back()->gCell.Get();
        pathChanged = goal != target.Get();
        target = goal;
    }
    if (debug) Log::Debug("update path: ", path.size());
}

bool PFRaiseObject::HavePathToTop() const {
    GridCell* goal = target.Get();
    return goal && goal->GRow && goal->GRow->IsSeviceRow;
}

void PFRaiseObject::Update() {
    const Vector3 lp = gameObject().LocalPosition();
    const float dt = Time::deltaTime();
    // A frame with no elapsed time gives 0 instead of a division by zero; moving 0.02 units in 0.1
    // seconds gives 0.2.
    currSpeed = dt > 0.0f ? (lp - oldPosition).Magnitude() / dt : 0.0f;
    oldPosition = lp;

    if (GameObject* body = gameObject().FindChild(kBodyName)) {
        const bool walking = animationState_ == "tomove" && moving;
        const auto t = static_cast<float>(Time::time());
        // Swings between -7 and 7 degrees, one full cycle taking about 0.57 seconds (2 pi / 11),
        // and returns upright when not walking.
        body->SetLocalRotationZ(walking ? kWaddleDegrees * std::sin(t * kWaddlePerSecond) : 0.0f);
    }

    if (!canUpdatePathPosition) return;
    if (pathChanged) {
        // Cancelling leaves pathChanged set and ends this frame's work, so the replacement walk
        // starts on the next Update, from wherever the creature stopped.
        if (moving) {
            Log::Debug("tween cancel: ", tweenID);
            // Raised only around the cancel, so that a completion callback run from inside it
            // cannot set gameWin for a walk that was cut short.
            cancellingWalk_ = true;
            SimpleTween::Cancel(tweenID, true);
            cancellingWalk_ = false;
            moving = false;
            return;
        }
        pathChanged = false;
        SimpleMoveAlongPath(kWalkDelay, EaseAnim::EaseLinear, nullptr);
        // An empty path leaves moving false, and the walking animation is then not triggered.
        if (moving) {
            SetTrigger("tomove");
            Log::Debug("set move");
        }
        return;
    }
    // The final move waits for the walk in progress, so two tweens never pull at the creature.
    GridCell* goal = target.Get();
    if (gameWin && !winMoove && !moving && goal) {
        // gameWin stays true on later frames, so without this latch each Update would start
        // another final move.
        winMoove = true;
        if (GridCell* end = CellInColumn(goal, kStartColumn))
            SimpleTween::Move(&gameObject(), gameObject().Position(), end->gameObject().Position(),
                              kFinalMoveSeconds);
    }
}

void PFRaiseObject::SimpleMoveAlongPath(float delay, EaseAnim easeAnim,
                                        std::function<void()> completeCallBack) {
    if (path.empty()) {
        if (completeCallBack) completeCallBack();
        return;
    }
    moving = true;
    GameObject* parent = gameObject().Parent();
    // Points are taken in the parent's space, so when the parent moves, the walk is carried along
    // with it.
    auto localOf = [parent](GridCell* c) {
        Vector3 w = c->gameObject().Position();
        return (parent ? parent->InverseTransformPoint(w) : w).XY();
    };
    pathPoints.clear();
    // The creature's own position goes in front, so point s + 1 belongs to cells[s]: three cells
    // make four points.
    pathPoints.push_back(gameObject().LocalPosition().XY());
    // The walk keeps its own cells: a later search may rebuild the map under it.
    std::vector<Ref<GridCell>> cells;
    for (PFCell* node : path) {
        GridCell* c = node->gCell.Get();
        if (!c) continue;
        pathPoints.push_back(localOf(c));
        cells.emplace_back(c);
    }
    auto line = std::make_shared<PolyLine>(pathPoints);
    const float length = line->Length();
    // A length of 0.6 at speed 0.1 takes 6 seconds; a speed of zero or less gives a duration of 0
    // rather than a division by zero.
    const float time = speed > 0.0f ? length / speed : 0.0f;
    SimpleTweenObject& walk = SimpleTween::Value(&gameObject(), 0.0f, length, time);
    walk.SetEase(easeAnim).SetDelay(delay);
    walk.SetOnUpdate([this, line, cells, length](float d) {
        int s = 0;
        Vector2 p = line->GetPolyLinePosition(d, s);
        // At the end of the line the last cell is chosen explicitly, index 2 of three, so the
        // creature finishes anchored to the goal.
        if (d >= length) s = static_cast<int>(cells.size()) - 1;
        gameObject().SetLocalPosition({p.x, p.y, 0.0f});
        if (s >= 0 && s < static_cast<int>(cells.size()) && cells[static_cast<std::size_t>(s)])
            anchored = cells[static_cast<std::size_t>(s)];
    });
    walk.AddCompleteCallBack([this, completeCallBack = std::move(completeCallBack)] {
        SetTrigger("toiddle");
        Log::Debug("set iddle");
        Log::Debug("tween complete callback : ", tweenID);
        moving = false;
        // Only a walk that ran to its end can win, and only if the target lies in a service row.
        // This is settled before the caller's callback runs.
        gameWin = !cancellingWalk_ && HavePathToTop();
        if (completeCallBack) completeCallBack();
    });
    // Kept so that Update can cancel this walk alone when the goal changes.
    tweenID = walk.ID();
}

void PFRaiseObject::SetTrigger(const std::string& trigger) {
    animationState_ = trigger;
}

void PFRaiseObject::DebugPath() {
    // Logs the previous search, whereas the markers below show the new one. The UpdatePath call
    // has its usual effect, so a changed goal also redirects the creature.
    if (pF) Log::Debug(pF->DebugPath());
    UpdatePath();
    for (auto& m : gPathSelectors) {
        if (m) m->GetRuntime().Destroy(m.Get());
    }
    gPathSelectors.clear();
    GameObject* parent = GridParent();
    for (PFCell* node : path) {
        GridCell* c = node->gCell.Get();
        if (!c) continue;
        GameObject& marker = GetRuntime().CreateObject("PathSelector", parent);
        marker.SetPosition(c->gameObject().Position());
        auto* sr = marker.AddComponent<SpriteRenderer>();
        sr->sprite = LookupSprite(pathSelector);
        sr->sortingOrder = kPathSelectorOrder;
        gPathSelectors.emplace_back(&marker);
    }
}

void PFRaiseObject::CancelAnimations() {
    // Cancels by object rather than by tweenID, because the entrance and the final move do not
    // record an id.
    SimpleTween::Cancel(&gameObject(), false);
    moving = false;
}

void PFRaiseObject::OnDisable() {
    CancelAnimations();
}

void PFRaiseObject::OnDestroy() {
    CancelAnimations();
    // The row handler captures this, so the subscription is given up before the object goes away.
    addRowSubscription_ = Subscription();
    for (auto& m : gPathSelectors) {
        if (m) m->GetRuntime().Destroy(m.Get());
    }
}

}  // namespace qv
