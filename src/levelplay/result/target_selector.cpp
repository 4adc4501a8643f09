/*
 * Builds aiming markers and ties each to the grid cell above it in the object tree. Once attached,
 * a marker looks up the cell's bubble each time it is enabled, and either fades that bubble or
 * shows its own sprite. Disabling or destroying it restores the bubble it recorded.
 */
#include "levelplay/result/target_selector.h"

#include "levelplay/board/game_enums.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/objects/main_object.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"

namespace qv {

Template TargetSelector::MakeTemplate(const std::string& name, const std::string& picture,
                                      bool changeAlphaArea) {
    Template t;
    t.name = name;
    t.create = [name, picture, changeAlphaArea](GameObject* parent) -> GameObject& {
        GameObject& g = Runtime::Current().CreateObject(name, parent);
        auto* sr = g.AddComponent<SpriteRenderer>();
        sr->sprite = LookupSprite(picture);
        sr->sortingOrder = SortingOrder::TargetSelector;
        // The renderer is added before the marker, so Attach can find it on the object even if it
        // runs before this assignment.
        g.AddComponent<TargetSelector>(changeAlphaArea)->spriteRenderer = sr;
        return g;
    };
    return t;
}

void TargetSelector::Attach() {
    if (attached_) return;
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    GridCell* cell = gameObject().GetComponentInParent<GridCell>();
    // attached_ stays false here, so a later call can try again.
    if (!cell) return;
    attached_ = true;
    cell_ = cell;
    Apply();
}

void TargetSelector::Apply() {
    GridCell* cell = cell_.Get();
    bubble_ = cell ? cell->Mainobject() : nullptr;
    // A fading marker in an empty cell has nothing to fade, so its own picture is shown instead.
    const bool fade = changeAlphaArea && bubble_;
    if (fade) bubble_->SetAlpha(kFadedAlpha);
    if (spriteRenderer && changeAlphaArea) spriteRenderer->SetEnabled(!fade);
}

void TargetSelector::OnEnable() {
    if (attached_) Apply();
}

void TargetSelector::OnDisable() {
    // Restores the bubble recorded by the last Apply, which need not be the one the cell holds
    // now.
    if (changeAlphaArea && bubble_) bubble_->SetAlpha(1.0f);
}

void TargetSelector::OnDestroy() {
    if (changeAlphaArea && bubble_) bubble_->SetAlpha(1.0f);
}

}  // namespace qv
