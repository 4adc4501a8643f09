/*
 * Keeps one level's data within its rules as it is edited: sizes stay at least 1, spacing and
 * scale snap to a step, and cell records are replaced or dropped by position. The size setters
 * leave the cells alone, so Clean has to follow a shrink to remove records now outside.
 */
#include "levelplay/data/level_construct_set.h"

#include <algorithm>
#include <cmath>

#include "levelplay/data/game_objects_set.h"

namespace qv {

namespace {

// Construction-tool values live on a 0.05 grid.
float RoundToStep(float v) {
    // Nearest multiple of the step: 0.17 / 0.05 is about 3.4, which rounds to 3 and gives 0.15.
    return std::round(v / 0.05f) * 0.05f;
}

int Wrap(int value, int length) {
    if (length <= 0) return 0;
    // The remainder keeps the sign of value: -1 % 5 is -1, and adding 5 gives 4, so stepping back
    // from background 0 lands on the last one.
    int m = value % length;
    return m < 0 ? m + length : m;
}

}  // namespace

LevelConstructSet::LevelConstructSet() {
    EnsureMission();
}

void LevelConstructSet::SetVertSize(int v) {
    vertSize = std::max(1, v);
}
void LevelConstructSet::SetHorSize(int v) {
    horSize = std::max(1, v);
}
void LevelConstructSet::SetDistX(float v) {
    distX = RoundToStep(v);
}
void LevelConstructSet::SetDistY(float v) {
    distY = RoundToStep(v);
}
void LevelConstructSet::SetScale(float v) {
    scale = RoundToStep(std::max(0.0f, v));
}
void LevelConstructSet::IncBackGround(int length) {
    backGroundNumber = Wrap(backGroundNumber + 1, length);
}
void LevelConstructSet::DecBackGround(int length) {
    backGroundNumber = Wrap(backGroundNumber - 1, length);
}

MissionConstruct& LevelConstructSet::LevelMission() {
    EnsureMission();
    return *levelMission;
}

const MissionConstruct& LevelConstructSet::LevelMission() const {
    EnsureMission();
    return *levelMission;
}

void LevelConstructSet::SetLevelMission(std::shared_ptr<MissionConstruct> mission) {
    missionSave_.Reset();
    levelMission = std::move(mission);
    EnsureMission();
}

void LevelConstructSet::EnsureMission() const {
    if (levelMission) return;
    levelMission = std::make_shared<MissionConstruct>();
    Connect();
}

void LevelConstructSet::Connect() const {
    auto* self = const_cast<LevelConstructSet*>(this);
    missionSave_ = Subscription(levelMission->SaveEvent, [self] { self->SetAsDirty(); });
}

bool LevelConstructSet::IsInsideGrid(int row, int column) const {
    // With horSize 11, even rows take columns 0 to 10 and odd rows 0 to 9.
    return row >= 0 && row < vertSize && column >= 0 && column < horSize - (row % 2);
}

void LevelConstructSet::Clean(const GameObjectsSet* catalog) {
    std::erase_if(cells, [this](const GCellObects& c) { return !IsInsideGrid(c.row, c.column); });
    if (!catalog) return;
    for (auto& c : cells) {
        // A record whose objects are all unknown stays in cells with an empty list.
        std::erase_if(c.gridObjects,
                      [catalog](const GridObjectState& s) { return !catalog->ContainID(s.id); });
    }
}

void LevelConstructSet::SaveObjects(int row, int column, const std::vector<GridObjectState>& states) {
    // Removes every record of this position, duplicates included; the new one goes to the end, so
    // the order of cells can change.
    std::erase_if(cells, [&](const GCellObects& c) { return c.row == row && c.column == column; });
    if (!states.empty()) cells.push_back(GCellObects{row, column, states});
}

std::vector<MainObjectKind> LevelConstructSet::GetMatchObjects(const GameObjectsSet& catalog) const {
    return catalog.mainObjects;
}

}  // namespace qv
