#pragma once
// The level footer: one activation button per booster of the catalog, made once the board
// exists. The buttons themselves come from the boosters (createBoosterButton); a newer footer
// replaces an older one.

#include <functional>
#include <memory>

#include "levelplay/board/board_services.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;
class GameObjectsSet;
struct BoosterKind;

// Marks the footer's booster buttons, so a new panel clears the old one and nothing else.
class BoosterButtonTag final : public Component {};

class FooterGUIController final : public Component, public IControlActivity {
public:
    using ButtonFactory = std::function<GameObject*(const BoosterKind& booster, GameObject& parent)>;

    static FooterGUIController* Instance();

    // --- configuration ---
    Ref<GameObject> BoostersParent;
    // The catalog whose boosters get buttons; the scene's profile's catalog unless set.
    std::shared_ptr<GameObjectsSet> goSet;
    ButtonFactory createBoosterButton;

    void CreateBoostersPanel();
    void SetControlActivity(bool active) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void BoardReady();
    GameObjectsSet* Catalog() const;
};

}  // namespace qv
