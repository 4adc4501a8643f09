#pragma once
// The aiming marker shown in the cells the current aim selects. With changeAlphaArea it fades the
// bubble of its cell instead of drawing itself, and gives the bubble its full colour back when it
// is hidden or goes away. A cell keeps its marker and hides it between uses.

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/template.h"

namespace qv {

class GridCell;
class MainObject;
class SpriteRenderer;

class TargetSelector final : public Component {
public:
    static constexpr float kFadedAlpha = 0.5f;

    TargetSelector() = default;
    explicit TargetSelector(bool fadeBubble) : changeAlphaArea(fadeBubble) {}

    // A marker template drawing `picture` on the marker layer, as the catalog's selector template.
    static Template MakeTemplate(const std::string& name, const std::string& picture, bool changeAlphaArea);

    // The marker's own sprite; found on its object when not set.
    SpriteRenderer* spriteRenderer = nullptr;
    bool changeAlphaArea = false;

    GridCell* Cell() const { return cell_.Get(); }
    MainObject* Bubble() const { return bubble_.Get(); }

protected:
    void Awake() override { Attach(); }
    void Start() override { Attach(); }
    // Shown again: the cell's bubble may have changed meanwhile.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Finds the cell the marker was created in; runs again at Start for a marker parented late.
    void Attach();
    // Fades the cell's bubble (hiding the marker's own picture) or shows the picture.
    void Apply();

    Ref<GridCell> cell_;
    Ref<MainObject> bubble_;
    bool attached_ = false;
};

}  // namespace qv
