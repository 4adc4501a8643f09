#pragma once
// The run-time targets of a catalog: one object per present target record, in catalog order,
// with the record's id. Built once per catalog and kept while the scene lives.

#include <memory>
#include <vector>

#include "levelplay/result/game_target.h"

namespace qv {

class GameObjectsSet;

class GameTargetSet final {
public:
    GameTargetSet() = default;
    // Numbers the catalog if it is not numbered yet.
    explicit GameTargetSet(GameObjectsSet& catalog);

    // A target object of the record's kind; nullptr for a kind value this build does not know.
    static std::unique_ptr<GameTarget> Create(const GameTargetKind& kind);

    // The target with the id, or nullptr.
    GameTarget* GetGameTargetByID(int id) const;
    const std::vector<std::unique_ptr<GameTarget>>& GameTargets() const { return targets_; }
    bool BuiltFrom(const GameObjectsSet* catalog) const { return catalog_ == catalog; }

private:
    const GameObjectsSet* catalog_ = nullptr;
    std::vector<std::unique_ptr<GameTarget>> targets_;
};

}  // namespace qv
