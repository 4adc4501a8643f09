#pragma once
// A booster the player owns: one shared instance per catalog kind for the whole program. It keeps
// the stored count ("booster_id_" + id), the activation (at most one booster is active) and the
// events the launcher, the footer button and the quests follow. Boosters can be used from level 4
// (0-based CurrentLevel > 3); before that the button does nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/data/booster_kind.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/template.h"

namespace qv {

class GameObject;
class GameObjectsSet;

class Booster final {
public:
    // The first level (0-based) on which boosters can be used and the shop opens.
    static constexpr int kFirstBoosterLevel = 4;

    explicit Booster(BoosterKind kind);
    Booster(BoosterKind kind, Template ball);

    // --- the set of a runtime, one booster per catalog kind, kept across its scenes ---
    // Boosters for every booster kind of the catalog, made once per id and reused afterwards
    // (their counts reload from the store). Numbers the catalog first.
    static std::vector<Booster*> FromCatalog(GameObjectsSet& catalog);
    static Booster* Find(int id);
    static std::vector<Booster*> All();
    // Forgets every booster and the active one (tests, a fresh program state).
    static void ClearAll();

    // --- class-level activation ---
    static Booster* ActiveBooster();
    // Forgets the active booster without raising anything: its ball went with the scene.
    static void ForgetActive();
    // Spends the active booster; the launcher raises it with every shot just before the flight.
    static void ApplyToGridBS();
    // Opens a window from a template (the current runtime's scene sets it); unset: the template is
    // copied into the scene directly.
    static std::function<void(const Template&)>& CreateWindow();

    // --- catalog numbering and count ---
    void Enumerate(int newId);
    void LoadCount();
    void SaveCount();
    void SetCount(int count);
    void AddCount(int count);

    // --- activation ---
    // The footer button's action: the shop from level 4 with none owned, else activate or cancel.
    void BoosterActivateOrShop(const Template& boosterShop);
    void ActivateBooster();
    void DeActivateBooster();
    void ChangeUse();
    void ChangeUseOrShop(const Template& boosterShop);

    // --- views ---
    int ID() const { return id; }
    int Count() const { return count_; }
    bool Use() const { return use_; }
    bool IsActive() const;
    std::string SaveKey() const { return "booster_id_" + std::to_string(id); }
    const BoosterKind& Kind() const { return kind_; }

    // The ball created in the launcher when the booster is activated.
    Template ballTemplate;
    // The footer button made for it, or none.
    Ref<GameObject> footerObject;

    Event<int> ChangeCountEvent;
    Event<int> LoadEvent;
    Event<Booster*> ActivateEvent;
    Event<> DeActivateEvent;
    Event<Booster*> ChangeUseEvent;

private:
    static bool BoostersAllowed();
    static void OpenShop(const Template& boosterShop);

    BoosterKind kind_;
    int id = kUnnumberedId;
    int count_ = 0;
    bool use_ = false;
};

}  // namespace qv
