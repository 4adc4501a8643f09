#pragma once
// One section of the map: its picture, its curve and the level buttons laid along it, in level
// order. Create() (re)builds the buttons from the template, as the map's authors do.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/template.h"

namespace qv {

class LevelButton;
class SceneCurve;

class Biome final : public Component {
public:
    Template levelButtonTemplate;
    int count = 0;
    std::vector<Ref<LevelButton>> levelButtons;
    bool snapButtonsToCurve = false;
    bool snapButtonsToCurveOld = false;
    std::vector<Vector2> pos;
    Ref<SceneCurve> sceneCurve;

    // The section's rectangle size (canvas units), zero without a rectangle.
    Vector2 BiomeSize() const;

    void Create();
    // A button from the template at the section's position; nullptr (and a log line) without one.
    LevelButton* CreateButton();
    LevelButton* CreateButton(Vector2 position);
    void SetButtonsPositionOnCurve();
    // After the settings changed: count stays at least 0, and switching snapping on snaps.
    void OnValidate();
};

}  // namespace qv
