/*
 * Rebuilds a section's level buttons from a template and gives each a place, either the one its
 * predecessor had or an even spot on the curve. Create destroys the old buttons and calls
 * CreateButton, which appends to levelButtons, so that list's order is also the order along the
 * curve. When snapping is on, SetButtonsPositionOnCurve runs last and overrides the remembered
 * places. OnValidate reaches the same placement without rebuilding anything.
 */
#include "progression/map/biome.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/ui/rect_transform.h"
#include "progression/map/level_button.h"
#include "progression/map/scene_curve.h"

namespace qv {

namespace {

// Section-local point to the button's place. Interface buttons hang at the section's centre, so the
// point is their anchored position (the layout would overwrite a plain local position).
void PlaceButton(GameObject& button, Vector2 local) {
    if (auto* rect = button.GetComponent<RectTransform>()) {
        rect->anchoredPosition = local;
        return;
    }
    button.SetLocalPosition({local.x, local.y, 0.0f});
}

// Reads the same field PlaceButton writes, so a place survives the round trip through a rebuild.
Vector2 ButtonPlace(const GameObject& button) {
    if (auto* rect = button.GetComponent<RectTransform>()) return rect->anchoredPosition;
    return {button.LocalPosition().x, button.LocalPosition().y};
}

}  // namespace

Vector2 Biome::BiomeSize() const {
    auto* rect = gameObject().GetComponent<RectTransform>();
    return rect ? rect->Size() : Vector2{};
}

void Biome::Create() {
    std::vector<Vector2> remembered;
    // Places are reused only if the old list matches count and has no null entry. With count 5 and
    // one lost button, remembered ends with 4 places, so reuse is false and the new buttons start
    // at the origin.
    if (static_cast<int>(levelButtons.size()) == count) {
        for (auto& b : levelButtons) {
            if (b) remembered.push_back(ButtonPlace(b->gameObject()));
        }
    }
    for (auto& b : levelButtons) {
        if (b) GetRuntime().DestroyImmediate(&b->gameObject());
    }
    levelButtons.clear();
    const bool reuse = static_cast<int>(remembered.size()) == count;
    for (int i = 0; i < count; ++i) {
        LevelButton* button = reuse ? CreateButton(remembered[static_cast<std::size_t>(i)]) : CreateButton();
        // Without a template every further call would fail and log again, so the first nullptr
        // ends the build.
        if (!button) break;
    }
    if (snapButtonsToCurve) SetButtonsPositionOnCurve();
}

LevelButton* Biome::CreateButton() {
    return CreateButton({0.0f, 0.0f});
}

LevelButton* Biome::CreateButton(Vector2 position) {
    if (!levelButtonTemplate) {
        Log::Debug("Set level buttons prefab");
        return nullptr;
    }
    GameObject* made = levelButtonTemplate.Instantiate(&gameObject());
    if (!made) return nullptr;
    made->SetLocalScale(gameObject().LocalScale());
    PlaceButton(*made, position);
    auto* button = made->GetComponent<LevelButton>();
    if (button) levelButtons.emplace_back(button);
    return button;
}

void Biome::SetButtonsPositionOnCurve() {
    if (!snapButtonsToCurve) return;
    if (!sceneCurve) sceneCurve = gameObject().GetComponent<SceneCurve>();
    SceneCurve* curve = sceneCurve.Get();
    if (!curve) return;
    // Sized by the buttons that exist, not by count, so a build that stopped early still spreads
    // over the whole curve. A null entry keeps its slot and leaves a gap there.
    pos = curve->GetEvenPositions(static_cast<int>(levelButtons.size()));
    for (std::size_t i = 0; i < levelButtons.size() && i < pos.size(); ++i) {
        LevelButton* b = levelButtons[i].Get();
        if (!b) continue;
        PlaceButton(b->gameObject(), pos[i]);
    }
}

void Biome::OnValidate() {
    count = std::max(0, count);
    // Acts only on the change from off to on, so the old flag must be updated after this test.
    if (snapButtonsToCurve && !snapButtonsToCurveOld) SetButtonsPositionOnCurve();
    snapButtonsToCurveOld = snapButtonsToCurve;
}

}  // namespace qv
