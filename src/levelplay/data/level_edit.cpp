/*
 * Editing steps that need the grid or the catalog: grid cells are written back into level records,
 * size and target count are changed within limits, and a small first level is built. Scan goes
 * through both SaveObjects overloads, so each cell it visits ends with at most one record.
 */
#include "levelplay/data/level_edit.h"

#include <algorithm>

#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/game_target_kind.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"

namespace qv {

void LevelConstructSet::SaveObjects(const GridCell& cell) {
    SaveObjects(cell.RowInd, cell.ColumnInd, cell.GetGridObjectsStates());
}

void LevelConstructSet::Scan(const MatchGrid& grid) {
    for (const Ref<GridCell>& ref : grid.Cells) {
        if (const GridCell* cell = ref.Get()) SaveObjects(*cell);
    }
}

void SetGameTargetCount(MissionConstruct& mission, int count) {
    int v = std::clamp(count, 0, kMaxMissionValue);
    // An unchanged value returns before SaveEvent, so listeners hear only of real changes.
    if (v == mission.gameTargetCount) return;
    mission.gameTargetCount = v;
    mission.SaveEvent();
}

void ResizeLevel(LevelConstructSet& level, int vertSize, int horSize, const GameObjectsSet* catalog) {
    level.SetVertSize(std::clamp(vertSize, kEditMinVertSize, kMaxVertSize));
    level.SetHorSize(std::clamp(horSize, kEditMinHorSize, kMaxHorSize));
    // Runs after both setters because it judges cells by the new size: at horSize 8, column 7
    // survives in even rows but goes in odd ones.
    level.Clean(catalog);
    level.SetAsDirty();
}

std::shared_ptr<LevelConstructSet> MakeStarterLevel(GameObjectsSet& catalog) {
    auto level = std::make_shared<LevelConstructSet>();
    level->SetVertSize(12);
    const auto& bubbles = catalog.MainObjects();
    if (!bubbles.empty()) {
        for (int c = 0; c < level->HorSize(); ++c)
            level->SaveObjects(MatchGrid::serviceRowsCount, c, {{bubbles.front().id, 0}});
    }
    MissionConstruct& m = level->LevelMission();
    m.SetDefaultGameTarget(catalog);
    // Clearing the board needs nothing else on it; a collect target would need its objects.
    for (const auto& t : catalog.GameTargets()) {
        // The first pop-all target replaces the default set above; without one, the default stays.
        if (!t || t->kind != GameTargetType::PopAllTarget) continue;
        m.SetGameTargetID(t->id);
        m.SetDescription(t->defaultDescription.empty() ? "Pop all the bubbles" : t->defaultDescription);
        break;
    }
    m.SetMovesCount(20);
    return level;
}

}  // namespace qv
