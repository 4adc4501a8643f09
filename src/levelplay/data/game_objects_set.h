#pragma once
// The object catalog: every kind of bubble, overlay, booster and level target, the backgrounds
// and the cell and selector templates. Ids come from list positions (see Enumerate), so the order
// of the lists is part of the data format.

#include <optional>
#include <string>
#include <vector>

#include "levelplay/data/base_scriptable.h"
#include "levelplay/data/booster_kind.h"
#include "levelplay/data/game_target_kind.h"
#include "levelplay/data/object_kinds.h"

namespace qv {

class GameObjectsSet final : public BaseScriptable {
public:
    static constexpr int kFirstMainId = 10;
    static constexpr int kFirstOverlayId = 100000;
    static constexpr int kFirstBoosterId = 300000;
    static constexpr int kFirstTargetId = 400000;

    GameObjectsSet() = default;
    GameObjectsSet(const GameObjectsSet& other) : BaseScriptable(other) { *this = other; }
    GameObjectsSet& operator=(const GameObjectsSet& other);

    std::vector<std::string> backGrounds;
    std::string cellTemplate = "cell";
    std::string selectorTemplate = "target_selector";
    std::vector<MainObjectKind> mainObjects;                 // no empty slots
    std::vector<OverlayObjectKind> overlayObjects;           // no empty slots
    std::vector<std::optional<BoosterKind>> boosterObjects;  // empty slots keep no id
    std::vector<std::optional<GameTargetKind>> gameTargets;  // empty slots keep no id
    std::vector<MainObjectKind> shootBubbles;                // a further bubble list, not read by level play

    // Numbers the entries once: bubbles 10 + position, overlays 100000 + position, present
    // boosters 300000 + k and present targets 400000 + k (k counts present entries only).
    void Enumerate();
    bool Enumerated() const { return enumerated; }
    // Forget the numbering and the derived target list, as after loading a fresh catalog.
    void ResetDerived();

    // Views that number the catalog first. A const catalog is read as it is (loaded catalogs are
    // handed out numbered).
    const std::vector<MainObjectKind>& MainObjects();
    const std::vector<OverlayObjectKind>& OverlayObjects();
    const std::vector<std::optional<BoosterKind>>& BoosterObjects();
    const std::vector<std::optional<GameTargetKind>>& GameTargets();

    // Lookups: none (nullptr) when nothing has the id.
    const MainObjectKind* GetMainObject(int id) const;
    const OverlayObjectKind* GetOverlayObject(int id) const;
    // A bubble with the id, else an overlay with the id.
    const GridObjectKind* GetObject(int id) const;
    const BoosterKind* GetBooster(int id) const;
    // Does not number the catalog by itself; read GameTargets() first.
    const GameTargetKind* GetGameTargetByID(int id) const;
    // The background at `index` wrapped into 0 .. count-1 (negatives too); none without pictures.
    const std::string* GetBackGround(int index) const;
    // A bubble, an overlay or a booster has the id.
    bool ContainID(int id) const;

    // Kinds usable as collection targets: overlays first, then bubbles (built once).
    const std::vector<const GridObjectKind*>& TargetObjects();

private:
    bool enumerated = false;
    bool targetsCreated = false;
    std::vector<const GridObjectKind*> targetObjects;
};

}  // namespace qv
