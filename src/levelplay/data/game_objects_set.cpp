/*
 * Numbers the catalog entries by position and finds them again by id. Enumerate() has to run
 * before the id lookups mean anything; the non-const list views and TargetObjects() call it
 * themselves, the const lookups do not. Both the numbering and the target list are built once and
 * kept behind flags, so a change to the lists afterwards shows up only after ResetDerived().
 */
#include "levelplay/data/game_objects_set.h"

#include <cmath>

#include "platform/log.h"

namespace qv {

// The copy constructor also goes through here, so a new data field must be added to this list or
// copies will lose it.
GameObjectsSet& GameObjectsSet::operator=(const GameObjectsSet& other) {
    if (this == &other) return *this;
    BaseScriptable::operator=(other);
    backGrounds = other.backGrounds;
    cellTemplate = other.cellTemplate;
    selectorTemplate = other.selectorTemplate;
    mainObjects = other.mainObjects;
    overlayObjects = other.overlayObjects;
    boosterObjects = other.boosterObjects;
    gameTargets = other.gameTargets;
    shootBubbles = other.shootBubbles;
    // The copied entries carry their ids with them, so the flag is copied too.
    enumerated = other.enumerated;
    // The derived list points into the lists it was built from, so a copy builds its own.
    targetsCreated = false;
    targetObjects.clear();
    return *this;
}

void GameObjectsSet::Enumerate() {
    // Entries added after the first pass stay unnumbered until ResetDerived() clears the flag.
    if (enumerated) return;
    for (std::size_t i = 0; i < mainObjects.size(); ++i)
        mainObjects[i].id = kFirstMainId + static_cast<int>(i);
    for (std::size_t i = 0; i < overlayObjects.size(); ++i) {
        overlayObjects[i].id = kFirstOverlayId + static_cast<int>(i);
    }
    // k advances for present entries only: boosters {A, empty, B} get 300000 and 300001.
    int k = 0;
    for (auto& b : boosterObjects) {
        if (b) b->Enumerate(kFirstBoosterId + k++);
    }
    k = 0;
    for (auto& t : gameTargets) {
        if (t) t->Enumerate(kFirstTargetId + k++);
    }
    enumerated = true;
}

void GameObjectsSet::ResetDerived() {
    // The old ids stay in the entries until the next Enumerate() overwrites them.
    enumerated = false;
    targetsCreated = false;
    targetObjects.clear();
}

const std::vector<MainObjectKind>& GameObjectsSet::MainObjects() {
    Enumerate();
    return mainObjects;
}

const std::vector<OverlayObjectKind>& GameObjectsSet::OverlayObjects() {
    Enumerate();
    return overlayObjects;
}

const std::vector<std::optional<BoosterKind>>& GameObjectsSet::BoosterObjects() {
    Enumerate();
    return boosterObjects;
}

const std::vector<std::optional<GameTargetKind>>& GameObjectsSet::GameTargets() {
    Enumerate();
    return gameTargets;
}

// The pointer refers into the list itself, so it is valid only until mainObjects is resized or
// reassigned.
const MainObjectKind* GameObjectsSet::GetMainObject(int id) const {
    for (auto& m : mainObjects) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

const OverlayObjectKind* GameObjectsSet::GetOverlayObject(int id) const {
    for (auto& o : overlayObjects) {
        if (o.id == id) return &o;
    }
    return nullptr;
}

const GridObjectKind* GameObjectsSet::GetObject(int id) const {
    // Bubble ids start at 10 and overlay ids at 100000, so the two ranges stay apart for up to
    // 99990 bubbles.
    if (auto* m = GetMainObject(id)) return m;
    return GetOverlayObject(id);
}

const BoosterKind* GameObjectsSet::GetBooster(int id) const {
    for (auto& b : boosterObjects) {
        if (b && b->id == id) return &*b;
    }
    return nullptr;
}

const GameTargetKind* GameObjectsSet::GetGameTargetByID(int id) const {
    for (auto& t : gameTargets) {
        if (t && t->id == id) return &*t;
    }
    return nullptr;
}

const std::string* GameObjectsSet::GetBackGround(int index) const {
    if (backGrounds.empty()) return nullptr;
    // A floating modulo with a positive divisor maps negative indices into range as well.
    double count = static_cast<double>(backGrounds.size());
    double m = std::fmod(static_cast<double>(index), count);
    // fmod keeps the sign of the index: with 5 pictures, -1 gives -1 and then 4, while 7 gives 2.
    if (m < 0) m += count;
    auto i = static_cast<std::size_t>(m);
    if (i >= backGrounds.size()) i = 0;
    return &backGrounds[i];
}

bool GameObjectsSet::ContainID(int id) const {
    // Target ids are not covered, so 400000 gives false even when that target exists.
    return GetObject(id) != nullptr || GetBooster(id) != nullptr;
}

const std::vector<const GridObjectKind*>& GameObjectsSet::TargetObjects() {
    if (targetsCreated) return targetObjects;
    Enumerate();
    targetObjects.clear();
    for (auto& o : overlayObjects) {
        // These are addresses of list elements; resizing overlayObjects or mainObjects leaves them
        // dangling until ResetDerived() and a rebuild.
        if (o.canUseAsTarget) targetObjects.push_back(&o);
    }
    for (auto& m : mainObjects) {
        if (m.canUseAsTarget) targetObjects.push_back(&m);
    }
    targetsCreated = true;
    Log::Debug("Targets Created");
    return targetObjects;
}

}  // namespace qv
