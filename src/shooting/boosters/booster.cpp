/*
 * Keeps one Booster per id in a state object of the current runtime, next to the active booster
 * and the hook that opens shop windows. FromCatalog creates or refreshes the entries and loads
 * their owned counts from the preferences. Activating a booster announces it to listeners, and
 * ApplyToGridBS later spends one and switches it off. After loading, counts change through
 * SetCount, which clamps, saves and then announces.
 */
#include "shooting/boosters/booster.h"

#include <algorithm>
#include <map>
#include <utility>

#include "levelplay/board/game_events.h"
#include "levelplay/board/level_context.h"
#include "levelplay/data/game_objects_set.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/saturating.h"
#include "shooting/boosters/booster_ball.h"

namespace qv {

namespace {

// The boosters of a runtime and the one in use.
struct BoosterSet {
    // Owns the boosters. Pointers handed out by FromCatalog, Find and All stay valid until
    // ClearAll empties the map.
    std::map<int, std::unique_ptr<Booster>> boosters;
    // Points into the map without owning, so it must be cleared whenever the entries go.
    Booster* active = nullptr;
    std::function<void(const Template&)> createWindow;
};

BoosterSet& Set() {
    return CurrentState<BoosterSet>();
}
std::map<int, std::unique_ptr<Booster>>& Registry() {
    return Set().boosters;
}

}  // namespace

Booster::Booster(BoosterKind kind) : Booster(kind, BoosterBall::MakeTemplate(kind)) {}

Booster::Booster(BoosterKind kind, Template ball) : ballTemplate(std::move(ball)), kind_(std::move(kind)) {}

// Null catalog entries are skipped. Two kinds with the same id share one slot, so the same pointer
// appears twice in the result and the later kind's data wins where it differs.
std::vector<Booster*> Booster::FromCatalog(GameObjectsSet& catalog) {
    std::vector<Booster*> out;
    for (const auto& kind : catalog.BoosterObjects()) {
        if (!kind) continue;
        auto& slot = Registry()[kind->id];
        if (!slot) {
            slot = std::make_unique<Booster>(*kind);
        } else if (slot->kind_.ballTemplate != kind->ballTemplate || slot->kind_.picture != kind->picture ||
                   slot->kind_.radius != kind->radius || slot->kind_.name != kind->name) {
            // Another catalog numbers a different kind with this id: the ball follows the new data.
            slot->kind_ = *kind;
            // The entry is changed in place, not replaced, so pointers to it held elsewhere stay
            // valid.
            slot->ballTemplate = BoosterBall::MakeTemplate(*kind);
        }
        // Runs for existing entries too: their count is read from the preferences again and the
        // use flag is cleared.
        slot->Enumerate(kind->id);
        out.push_back(slot.get());
    }
    return out;
}

Booster* Booster::Find(int id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second.get();
}

std::vector<Booster*> Booster::All() {
    std::vector<Booster*> out;
    for (auto& [id, b] : Registry()) out.push_back(b.get());
    return out;
}

void Booster::ClearAll() {
    Set().active = nullptr;
    Set().createWindow = nullptr;
    Registry().clear();
}

Booster* Booster::ActiveBooster() {
    return Set().active;
}
void Booster::ForgetActive() {
    Set().active = nullptr;
}
std::function<void(const Template&)>& Booster::CreateWindow() {
    return Set().createWindow;
}

// The count is lowered and saved before the event, so listeners read the reduced number.
// Deactivation comes last, so the booster is still the active one when the event is raised.
void Booster::ApplyToGridBS() {
    Booster* b = ActiveBooster();
    if (!b) return;
    b->SetCount(b->Count() - 1);
    GameEvents::Current().ApplyBoosterEvent.Invoke(b->ID());
    b->DeActivateBooster();
}

void Booster::Enumerate(int newId) {
    id = newId;
    kind_.Enumerate(newId);
    LoadCount();
    use_ = false;
}

void Booster::LoadCount() {
    // A damaged negative count reads as none owned.
    count_ = std::max(0, PlayerPrefs::GetInt(SaveKey(), 0));
    LoadEvent.Invoke(count_);
}

void Booster::SaveCount() {
    PlayerPrefs::SetInt(SaveKey(), count_);
}

// Negative values become 0, and an unchanged count neither saves nor raises the event: with none
// owned, SetCount(-1) does nothing.
void Booster::SetCount(int count) {
    const int c = std::max(0, count);
    if (c == count_) return;
    count_ = c;
    SaveCount();
    ChangeCountEvent.Invoke(c);
}

// Saturating, because a sum that wrapped to a negative number would be clamped to 0 and wipe out
// the count.
void Booster::AddCount(int count) {
    SetCount(SaturatingAdd(count_, count));
}

bool Booster::IsActive() const {
    return ActiveBooster() && ActiveBooster()->ID() == id;
}

bool Booster::BoostersAllowed() {
    return LevelChoice::Current().currentLevel >= kFirstBoosterLevel;
}

void Booster::OpenShop(const Template& boosterShop) {
    if (auto& create = CreateWindow())
        create(boosterShop);
    else
        boosterShop.Instantiate();
}

// With none owned, a shop template and boosters allowed, this opens the shop and drops the active
// booster. With some owned, a first call takes over from the active booster and a second call
// switches this one off again.
void Booster::BoosterActivateOrShop(const Template& boosterShop) {
    if (BoostersAllowed() && count_ <= 0 && boosterShop) {
        OpenShop(boosterShop);
        if (ActiveBooster()) ActiveBooster()->DeActivateBooster();
    } else if (!IsActive() && count_ > 0) {
        if (ActiveBooster()) ActiveBooster()->DeActivateBooster();
        ActivateBooster();
    } else if (IsActive()) {
        DeActivateBooster();
    }
}

void Booster::ActivateBooster() {
    Log::Debug("LEVEL: ", LevelChoice::Current().currentLevel);
    if (!BoostersAllowed()) return;
    // Set before the event, so listeners that ask for the active booster already get this one.
    Set().active = this;
    // Every ball of the game waits for a shot (none applies on activation), so the launcher gets it.
    ActivateEvent.Invoke(this);
}

// Call it on the active booster: the shared pointer is cleared whichever object this runs on,
// while the event reaches only this object's listeners.
void Booster::DeActivateBooster() {
    Set().active = nullptr;
    DeActivateEvent.Invoke();
}

void Booster::ChangeUse() {
    use_ = !use_;
    ChangeUseEvent.Invoke(this);
}

// Opening the shop leaves the use flag as it was.
void Booster::ChangeUseOrShop(const Template& boosterShop) {
    if (count_ <= 0 && boosterShop) {
        OpenShop(boosterShop);
        return;
    }
    ChangeUse();
}

}  // namespace qv
