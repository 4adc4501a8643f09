/*
 * Creates overlays and takes them off their bubble. A protector must be broken before it can be
 * collected, so area collection only runs the completion on it, while a hit clears the protection
 * and then starts the collection. Collection frees the cell and reports the id at once, and leaves
 * the effects, the completion and the destruction to a delayed sequence.
 */
#include "levelplay/objects/overlay_object.h"

#include "levelplay/board/game_enums.h"
#include "levelplay/board/game_events.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/objects/creator.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "toolkit/tween/tween_ext.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

namespace {
constexpr float kCollectDelay = 0.05f;
}

OverlayObject* OverlayObject::Create(const OverlayObjectKind& kind, GridCell* cell, int hitsCount,
                                     TargetCollectHandler targetCollect) {
    // An overlay sits on a bubble: level data lists a cell's bubble before its overlay.
    if (!cell || cell->IsEmpty()) return nullptr;
    // The old overlay is unlinked first, so the cell does not point at a destroyed object.
    if (OverlayObject* old = cell->Overlay()) {
        cell->DetachOverlay();
        old->GetRuntime().DestroyImmediate(&old->gameObject());
    }
    GameObject& g = Creator::CreateKindObject(kind, &cell->gameObject(), cell->Radius(), false);
    auto* o = g.AddComponent<OverlayObject>();
    o->CopyKind(kind);
    o->isProtector = kind.isProtector;
    o->protectionStateImages = kind.protectionStateImages;
    o->hits_ = hitsCount;
    o->TargetCollectEvent = std::move(targetCollect);
    o->SetCell(cell);
    o->SetToFront(false);
    return o;
}

void OverlayObject::SetCell(GridCell* cell) {
    cell_ = cell;
    if (cell) cell->LinkOverlay(this);
}

GridCell* OverlayObject::ParentCell() const {
    GridCell* c = cell_.Get();
    return (c && c->Overlay() == this) ? c : nullptr;
}

std::string OverlayObject::ToString() const {
    return "Overlay: " + std::to_string(id);
}

void OverlayObject::SetToFront(bool set) {
    SetSortingOrder(set ? SortingOrder::OverToFront : SortingOrder::Over);
}

// The flag is cleared before the event, so handlers already see a broken protector and a second
// call raises nothing.
void OverlayObject::LoseProtection() {
    if (!isProtector) return;
    isProtector = false;
    HitEvent.Invoke();
}

void OverlayObject::ShootAreaCollect(Completion completion, bool, bool, bool, int) {
    if (isProtector) {
        if (completion) completion();
        return;
    }
    GridCell* cell = cell_.Get();
    // The cell may be gone by the time the delayed step runs, so the step holds a reference it can
    // test; the effects then appear without a parent, at the overlay's world position.
    Ref<GridCell> cellRef = cell;
    // Leaves the cell's content now; the effects still appear where it was.
    if (ParentCell()) cell->DetachOverlay();
    SetToFront(true);
    if (TargetCollectEvent) TargetCollectEvent(id);
    GameEvents::Current().CollectGridObjectEvent.Invoke(id);

    GameObject* self = &gameObject();
    collectSequence = std::make_shared<TweenSeq>();
    collectSequence->Add(
        [self](Completion done) { TweenExt::DelayAction(self, kCollectDelay, std::move(done)); });
    collectSequence->Add([this, self, cellRef](Completion done) {
        GameObject* parent = cellRef ? &cellRef->gameObject() : nullptr;
        const Vector3 at = self->Position();
        if (!hitEffect.empty())
            Creator::InstantiateAnimatedPrefabAtPosition(hitEffect, parent, at, SortingOrder::MainExplode,
                                                         true, nullptr);
        if (!collectEffect.empty())
            Creator::InstantiatePrefab(collectEffect, parent, at, SortingOrder::MainExplode);
        done();
    });
    // The completion runs while the overlay still exists, and before the sequence is told that the
    // step is done.
    collectSequence->Add([this, self, completion = std::move(completion)](Completion done) {
        if (completion) completion();
        GetRuntime().Destroy(self);
        done();
    });
    collectSequence->Start();
}

void OverlayObject::ShootHit(Completion completion) {
    if (!isProtector) {
        if (completion) completion();
        return;
    }
    LoseProtection();
    // This must follow LoseProtection: with isProtector still set, collection would return early
    // and leave the overlay in place. The score arguments are ignored by this class.
    ShootAreaCollect(std::move(completion), false, false, false, 0);
}

}  // namespace qv
