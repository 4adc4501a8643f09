/*
 * Turns the target records of a catalog into run-time target objects, owned here, and finds them
 * by id. The constructor passes each present record to the factory and keeps what it returns, so
 * catalog order is kept without gaps for skipped records.
 */
#include "levelplay/result/game_target_set.h"

#include "levelplay/data/game_objects_set.h"
#include "levelplay/result/collect_object_target.h"
#include "levelplay/result/loop_top_row_target.h"
#include "levelplay/result/pop_all_target.h"
#include "levelplay/result/raise_object_target.h"

namespace qv {

GameTargetSet::GameTargetSet(GameObjectsSet& catalog) : catalog_(&catalog) {
    for (const auto& record : catalog.GameTargets()) {
        if (!record) continue;
        if (auto t = Create(*record)) targets_.push_back(std::move(t));
    }
}

std::unique_ptr<GameTarget> GameTargetSet::Create(const GameTargetKind& kind) {
    switch (kind.kind) {
        case GameTargetType::CollectObjectTarget:
            return std::make_unique<CollectObjectTarget>(kind);
        case GameTargetType::PopAllTarget:
            return std::make_unique<PopAllTarget>(kind);
        case GameTargetType::LoopTopRowTarget:
            return std::make_unique<LoopTopRowTarget>(kind);
        case GameTargetType::RaiseObjectTarget:
            return std::make_unique<RaiseObjectTarget>(kind);
    }
    // Reached by a kind value outside the cases above; the constructor then leaves that record
    // out.
    return nullptr;
}

// Scans in catalog order, so the first of two equal ids wins. The set keeps ownership, and the
// pointer dies with the set.
GameTarget* GameTargetSet::GetGameTargetByID(int id) const {
    for (const auto& t : targets_) {
        if (t->ID() == id) return t.get();
    }
    return nullptr;
}

}  // namespace qv
