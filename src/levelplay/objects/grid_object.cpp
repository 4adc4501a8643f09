/*
 * Holds what cell contents share: settings copied from a kind, access to the sprite renderer,
 * scoring, and the ways an object stops and goes. Derived classes say through ParentCell whether a
 * cell still holds them, and fill the two sequences that cancelling breaks. The picture, alpha and
 * sorting setters go through SRenderer and do nothing on an object without a sprite renderer.
 */
#include "levelplay/objects/grid_object.h"

#include "levelplay/board/level_context.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/objects/overlay_object.h"
#include "levelplay/objects/score_label.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "toolkit/tween/simple_tween.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

std::function<void(int)>& GridObject::ScoreSink() {
    return LevelContext::Current().scoreSink;
}

GridObject::~GridObject() = default;

// Looks the renderer up on first use and keeps it; while none is found, each call searches again.
SpriteRenderer* GridObject::SRenderer() const {
    if (!sRenderer_) sRenderer_ = gameObject().GetComponent<SpriteRenderer>();
    return sRenderer_.Get();
}

void GridObject::CopyKind(const GridObjectKind& kind) {
    GuiObjectImage = kind.GuiObjectImage;
    picture = kind.picture;
    withScore = kind.withScore;
    id = kind.id;
    canUseAsTarget = kind.canUseAsTarget;
    hitEffect = kind.hitEffect;
    collectEffect = kind.collectEffect;
}

void GridObject::AddScore(int score) {
    if (auto& sink = ScoreSink()) sink(score);
}

std::string GridObject::ToString() const {
    return "GridObject: " + std::to_string(id);
}

void GridObject::ShootAreaCollect(Completion, bool, bool, bool, int) {}

void GridObject::ShootHit(Completion) {}

void GridObject::SetToFront(bool) {}

// The sequence steps that derived classes queue hold raw pointers to this object, so destruction
// comes through here to stop them and the object's tweens.
void GridObject::CancellTweensAndSequences() {
    if (collectSequence) collectSequence->Break();
    if (hitDestroySeq) hitDestroySeq->Break();
    SimpleTween::Cancel(&gameObject(), false);
}

// An object that has already left its cell gets no cell from ParentCell, so it cannot detach its
// successor. Nothing may touch this object after DestroyImmediate.
void GridObject::Remove() {
    if (GridCell* cell = ParentCell()) {
        if (cell->Mainobject() == this) cell->DetachMainObject();
        if (cell->Overlay() == this) cell->DetachOverlay();
    }
    GetRuntime().DestroyImmediate(&gameObject());
}

void GridObject::OnDestroy() {
    CancellTweensAndSequences();
}

void GridObject::SetSortingOrder(int order) {
    if (SpriteRenderer* sr = SRenderer()) sr->sortingOrder = order;
}

void GridObject::ShowPicture(const std::string& name) {
    if (SpriteRenderer* sr = SRenderer()) sr->sprite = LookupSprite(name);
}

void GridObject::InstantiateScoreFlyer(const std::string& labelTemplate, int score) {
    if (labelTemplate.empty()) return;
    ScoreLabel::CreateFlyer(labelTemplate, score, gameObject().Position(), gameObject().LossyScale());
}

void GridObject::SetAlpha(float a) {
    if (SpriteRenderer* sr = SRenderer()) sr->color.a = a;
}

// Scales from the parent's local scale, not the current one, so repeated calls do not compound: s
// = 0.5 under a parent at 2 sets 1.
void GridObject::SetLocalScale(float s) {
    GameObject* p = gameObject().Parent();
    const Vector3 base = p ? p->LocalScale() : Vector3{1.0f, 1.0f, 1.0f};
    gameObject().SetLocalScale(base * s);
}

void GridObject::SetLocalScaleX(float s) {
    GameObject* p = gameObject().Parent();
    Vector3 cur = gameObject().LocalScale();
    cur.x = (p ? p->LocalScale().x : 1.0f) * s;
    gameObject().SetLocalScale(cur);
}

void GridObject::SetLocalScaleY(float s) {
    GameObject* p = gameObject().Parent();
    Vector3 cur = gameObject().LocalScale();
    cur.y = (p ? p->LocalScale().y : 1.0f) * s;
    gameObject().SetLocalScale(cur);
}

}  // namespace qv
