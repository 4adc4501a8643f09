#pragma once
// The level map: every level as a button along the sections' road, passed levels with their
// stars, the next level active, later ones locked; it scrolls to the active button when it opens
// and enters a level on a click when the player has a life. One per map scene.

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "progression/map/map_buttons.h"

namespace qv {

class Biome;
class Canvas;
class IMessageBox;
class LevelButton;
class RectTransform;
class ScrollRect;

class MapController final : public Component, public IMapButtons {
public:
    static constexpr float kScrollSeconds = 0.25f;

    static MapController* Instance();

    std::vector<Ref<LevelButton>> MapLevelButtons;
    Ref<LevelButton> ActiveButton;
    Ref<Canvas> parentCanvas;
    Ref<ScrollRect> sRect;
    Ref<RectTransform> content;
    bool scrollToActiveButton = true;
    // The scene that plays a level; the map scene sets the level scene's index.
    int gameSceneOffset = 1;
    std::vector<Ref<Biome>> biomes;
    int biomesCount = 0;

    // --- services the scene wires; unset ones skip their step ---
    std::function<void(int buildIndex)> loadScene;
    IMessageBox* messages = nullptr;
    std::function<void()> playClickSound;

    // Button numbers start at 1.
    void SetButtonActive(int buttonNumber, bool active, bool isPassed);
    void SetControlActivity(bool activity);
    // A click on the button of this level index (what each button's click runs).
    void LevelButtonClick(int levelIndex);
    // Where the scroll view goes to show the active button (normalized, not clamped).
    float ActiveButtonScrollTarget() const;
    bool Built() const { return built_; }

    // For the map's decorations (the player's avatar at the active button).
    std::optional<Vector3> ActiveButtonWorldPosition() const override;
    Canvas* MapCanvas() const override { return parentCanvas.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void Build();
    Routine ScrollToActive();

    bool duplicate_ = false;
    bool built_ = false;
};

}  // namespace qv
