/*
 * Creates bubbles and runs the ways they leave the board. Area collection and the destroying hit
 * queue their steps on a TweenSeq, while a fall hands the object to physics and waits in a routine
 * until it is low enough. Collection and falling both go through ScoreStep before their completion
 * runs and the object is destroyed; a destroying hit skips scoring here. The level's fall count
 * rises when a fall starts and drops through EndFall, whether the bubble lands or is destroyed on
 * the way.
 */
#include "levelplay/objects/main_object.h"

#include <cmath>

#include "levelplay/board/game_enums.h"
#include "levelplay/board/game_events.h"
#include "levelplay/board/level_context.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/objects/creator.h"
#include "levelplay/objects/fall_physics.h"
#include "levelplay/objects/overlay_object.h"
#include "platform/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "toolkit/tween/simple_tween.h"
#include "toolkit/tween/tween_ext.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

namespace {
constexpr float kCollectDelay = 0.05f;
constexpr float kDestroyDelay = 0.05f;
constexpr float kHitDestroySeconds = 0.05f;
}  // namespace

int& MainObject::FallDownCount() {
    return LevelContext::Current().fallDownCount;
}

MainObject* MainObject::Create(const MainObjectKind& kind, GridCell* cell, int hitsCount,
                               TargetCollectHandler targetCollect) {
    if (!cell) return nullptr;
    if (MainObject* old = cell->Mainobject()) {
        cell->DetachMainObject();
        old->GetRuntime().DestroyImmediate(&old->gameObject());
    }
    const bool play = cell->Mode() == GameMode::Play;
    GameObject& g = Creator::CreateKindObject(kind, &cell->gameObject(), cell->Radius(), true);
    auto* m = g.AddComponent<MainObject>();
    m->CopyKind(kind);
    m->match = kind.match;
    m->isDestroyable = kind.isDestroyable;
    m->canUseAsShootBubbles = kind.canUseAsShootBubbles;
    m->protectionStateImages = kind.protectionStateImages;
    m->scoreLabel = kind.scoreLabel;
    m->behaviours = kind.behaviours;
    m->hits_ = hitsCount;
    m->currentPicture_ = kind.picture;
    m->TargetCollectEvent = std::move(targetCollect);
    m->SetCell(cell);
    m->SetToFront(false);
    // The circle is enabled only in play mode; a fall enables it regardless, in FallPhysics::Drop.
    if (CircleCollider2D* c = m->Collider()) c->SetEnabled(play);
    // Behaviours come last so that their factories find the settings, hit count and cell link in
    // place.
    Creator::AddBehaviours(g, kind.behaviours);
    return m;
}

void MainObject::SetCell(GridCell* cell) {
    cell_ = cell;
    if (cell) cell->LinkMainObject(this);
}

// cell_ can stay set after the bubble has left, so the cell must also still name this bubble as
// its content.
GridCell* MainObject::ParentCell() const {
    GridCell* c = cell_.Get();
    return (c && c->Mainobject() == this) ? c : nullptr;
}

OverlayObject* MainObject::Overlay() const {
    GridCell* c = ParentCell();
    return c ? c->Overlay() : nullptr;
}

// Hits left before destruction: with two protection pictures a fresh bubble has 2 - 0 + 1 = 3, and
// the third hit brings it to 0. With no pictures one hit is enough. A kind that cannot be
// destroyed stays at 1, whatever its hit count.
int MainObject::Protection() const {
    return isDestroyable ? static_cast<int>(protectionStateImages.size()) - hits_ + 1 : 1;
}

CircleCollider2D* MainObject::Collider() const {
    return gameObject().GetComponent<CircleCollider2D>();
}

std::string MainObject::ToString() const {
    return "MainObject: " + std::to_string(id);
}

void MainObject::SetToFront(bool set) {
    SetSortingOrder(set ? SortingOrder::MainToFront : SortingOrder::Main);
}

void MainObject::CancellTweensAndSequences() {
    GridObject::CancellTweensAndSequences();
}

void MainObject::ShowCollectEffect() {
    if (collectEffect.empty()) return;
    GameObject* fx = Creator::InstantiateAnimatedPrefabAtPosition(
        collectEffect, nullptr, gameObject().Position(), SortingOrder::MainExplode, true, nullptr);
    if (fx) fx->SetLocalScale(gameObject().LossyScale());
}

void MainObject::ShowHitEffect() {
    if (hitEffect.empty()) return;
    // Uses cell_ rather than ParentCell, so the effect keeps its parent even when the bubble is no
    // longer the cell's content.
    GridCell* cell = cell_.Get();
    Creator::InstantiateAnimatedPrefabAtPosition(hitEffect, cell ? &cell->gameObject() : nullptr,
                                                 gameObject().Position(), SortingOrder::MainExplode, true,
                                                 nullptr);
}

// withScore holds back both the label and the points, but the collect event is raised either way.
void MainObject::ScoreStep(bool showPrivateScore, bool addPrivateScore, int privateScore) {
    if (showPrivateScore && withScore) InstantiateScoreFlyer(scoreLabel, privateScore);
    if (addPrivateScore && withScore) AddScore(privateScore);
    GameEvents::Current().CollectGridObjectEvent.Invoke(id);
}

void MainObject::ShootAreaCollect(Completion completion, bool showPrivateScore, bool addPrivateScore, bool,
                                  int privateScore) {
    GameObject* self = &gameObject();
    collectSequence = std::make_shared<TweenSeq>();
    collectSequence->Add([this, self](Completion done) {
        TweenExt::DelayAction(self, kCollectDelay, [this, done] {
            SetToFront(true);
            ShowCollectEffect();
            done();
        });
    });
    collectSequence->Add([](Completion done) { done(); });
    // The score label takes its position and scale from this object, so scoring has to come before
    // the destruction.
    collectSequence->Add([this, self, completion = std::move(completion), showPrivateScore, addPrivateScore,
                          privateScore](Completion done) {
        ScoreStep(showPrivateScore, addPrivateScore, privateScore);
        if (completion) completion();
        GetRuntime().Destroy(self, kDestroyDelay);
        done();
    });
    collectSequence->Start();
}

void MainObject::ShootHit(Completion completion) {
    if (!isDestroyable) {
        ShowHitEffect();
        if (completion) completion();
        return;
    }
    const int h = hits_;
    hits_ = h + 1;
    if (!protectionStateImages.empty()) {
        const int count = static_cast<int>(protectionStateImages.size());
        // The old hit count picks the picture: with two pictures the first hit shows index 0, the
        // second index 1, and the third is clamped to index 1.
        currentPicture_ = protectionStateImages[static_cast<std::size_t>(std::min(h, count - 1))];
        ShowPicture(currentPicture_);
    }
    ShowHitEffect();
    if (Protection() > 0) return;

    SetToFront(true);
    GameObject* self = &gameObject();
    hitDestroySeq = std::make_shared<TweenSeq>();
    hitDestroySeq->Add([self](Completion done) {
        SimpleTween::Value(self, 0.0f, 1.0f, kHitDestroySeconds).AddCompleteCallBack(std::move(done));
    });
    hitDestroySeq->Add([this, self, completion = std::move(completion)](Completion done) {
        if (completion) completion();
        GetRuntime().Destroy(self);
        done();
    });
    hitDestroySeq->Start();
}

void MainObject::Remove() {
    if (GridCell* cell = ParentCell()) {
        // The overlay goes first, so that none is left on a cell without a bubble;
        // OverlayObject::Create refuses such a cell too.
        if (OverlayObject* o = cell->Overlay()) o->Remove();
        cell->DetachMainObject();
    }
    GetRuntime().DestroyImmediate(&gameObject());
}

void MainObject::FallDownCollect(Completion completion, bool showPrivateScore, bool addPrivateScore,
                                 int privateScore) {
    SetToFront(true);
    ++FallDownCount();
    falling_ = true;
    StartFall();
    StartRoutine(WaitForFallOut(std::move(completion), showPrivateScore, addPrivateScore, privateScore));
}

void MainObject::StartFall() {
    // A random direction on the unit sphere, of which only x and y push the bubble.
    const float z = Rnd::Range(-1.0f, 1.0f);
    const float angle = Rnd::Range(0.0f, 2.0f * Mathf::PI);
    // Uniform z and angle spread the directions evenly over the sphere; z = 0.6 leaves a planar
    // part of 0.8, hence an impulse of 8 out of 10. The max keeps rounding from handing sqrt a
    // negative number.
    const float planar = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const Vector2 impulse{kFallImpulse * planar * std::cos(angle), kFallImpulse * planar * std::sin(angle)};
    FallPhysics::Drop(gameObject(), impulse);
}

// The arguments are taken by value because the routine outlives the call that started it;
// references could dangle once it is suspended.
Routine MainObject::WaitForFallOut(Completion completion, bool showPrivateScore, bool addPrivateScore,
                                   int privateScore) {
    co_await WaitUntil{[this] { return gameObject().Position().y <= kFallOutY; }};
    ShowCollectEffect();
    ScoreStep(showPrivateScore, addPrivateScore, privateScore);
    GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(id);
    if (completion) completion();
    // The bubble still counts as falling while the completion runs. OnDestroy calls EndFall again,
    // and the falling_ flag keeps that from lowering the count twice.
    EndFall();
    GetRuntime().Destroy(&gameObject());
}

void MainObject::EndFall() {
    if (!falling_) return;
    falling_ = false;
    --FallDownCount();
}

void MainObject::OnDestroy() {
    // A bubble destroyed mid-fall (the scene ends) must not leave the board waiting for it.
    EndFall();
    GridObject::OnDestroy();
}

}  // namespace qv
