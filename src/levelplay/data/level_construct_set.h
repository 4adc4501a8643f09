#pragma once
// One level: its size, background, the objects in its cells and its mission.

#include <memory>
#include <string>
#include <vector>

#include "levelplay/data/base_scriptable.h"
#include "levelplay/data/grid_object_state.h"
#include "levelplay/data/level_enums.h"
#include "levelplay/data/mission_construct.h"

namespace qv {

class GameObjectsSet;
class GridCell;
class MatchGrid;
struct MainObjectKind;

class LevelConstructSet final : public BaseScriptable {
public:
    LevelConstructSet();
    // The mission's SaveEvent is wired to this level, so a level is never copied or moved.
    LevelConstructSet(const LevelConstructSet&) = delete;
    LevelConstructSet& operator=(const LevelConstructSet&) = delete;

    // Rows (service rows included) and cells of an even row; the setters keep both >= 1.
    int VertSize() const { return vertSize; }
    void SetVertSize(int v);
    int HorSize() const { return horSize; }
    void SetHorSize(int v);
    // Construction-tool spacing and scale, stored on a 0.05 grid; the grid geometry ignores them.
    float DistX() const { return distX; }
    void SetDistX(float v);
    float DistY() const { return distY; }
    void SetDistY(float v);
    float Scale() const { return scale; }
    void SetScale(float v);  // negatives clamp to 0
    // Background index in the catalog; any integer, the catalog wraps it.
    int BackGround() const { return backGroundNumber; }
    void SetBackGround(int n) { backGroundNumber = n; }
    void IncBackGround(int length);
    void DecBackGround(int length);

    std::vector<GCellObects> cells;
    std::string levelStartStoryPage;  // construction tool only, not shown by level play
    std::string levelWinStoryPage;
    // Where the launcher takes new colours from on this level (JSON key "getShootBubbleMode").
    NewBubbleColours getShootBubbleMode = NewBubbleColours::FromBoardAtStart;

    // The mission, created (and wired to this level) when missing.
    MissionConstruct& LevelMission();
    const MissionConstruct& LevelMission() const;
    void SetLevelMission(std::shared_ptr<MissionConstruct> mission);

    // Editing: drop cell records outside the grid, and with a catalog the unknown object ids.
    void Clean(const GameObjectsSet* catalog);
    // Replace the record of (row, column) with the given states; none removes the record.
    void SaveObjects(int row, int column, const std::vector<GridObjectState>& states);
    // The same from a grid cell: its objects as they are now (level_edit.cpp).
    void SaveObjects(const GridCell& cell);
    // SaveObjects for every cell of the grid (level_edit.cpp).
    void Scan(const MatchGrid& grid);
    std::vector<MainObjectKind> GetMatchObjects(const GameObjectsSet& catalog) const;

    // Whether (row, column) lies inside a grid of this level's size (odd rows are one shorter).
    bool IsInsideGrid(int row, int column) const;

private:
    void EnsureMission() const;
    void Connect() const;

    int vertSize = 15;
    int horSize = 11;
    float distX = 0.15f;
    float distY = 0.15f;
    float scale = 1.0f;
    int backGroundNumber = 0;
    mutable std::shared_ptr<MissionConstruct> levelMission;
    mutable Subscription missionSave_;  // declared after the mission: removed before it goes
};

}  // namespace qv
