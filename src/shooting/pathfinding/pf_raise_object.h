#pragma once
// The climbing creature: it enters onto column 5 of the grid's bottom row, and after every shot
// searches the highest free cell it can reach and walks there. A new goal cancels the walk in
// progress and starts over from where it stands; a finished walk that ends in a service row starts
// the final move along that row. The level target starts it and asks it after every shot.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/grid/grid_rows.h"
#include "levelplay/result/raise_object.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "toolkit/tween/ease_anim.h"

namespace qv {

class GameBoard;
class GameTarget;
class GridCell;
class Map;
class MatchGrid;
class PathFinder;
class PFCell;

class PFRaiseObject final : public Component, public IRaiseObject {
public:
    static constexpr int kStartColumn = 5;
    static constexpr float kEntranceSeconds = 2.5f;
    static constexpr float kWalkDelay = 0.3f;
    static constexpr float kFinalMoveSeconds = 1.0f;
    static constexpr int kPathSelectorOrder = 25;

    PFRaiseObject();
    ~PFRaiseObject() override;

    // --- IRaiseObject ---
    void InitStart() override;
    void UpdatePath() override;
    bool HavePathToTop() const override;
    int PathCount() const override { return static_cast<int>(path.size()); }
    void SetGameTarget(GameTarget* target) override { gameTarget = target; }

    // Logs the path, searches again and marks every cell of the path with the selector picture.
    void DebugPath();

    // --- configuration (scene content) ---
    GameTarget* gameTarget = nullptr;
    // The board to follow; the running board when left empty.
    GameBoard* gBoard = nullptr;
    bool debug = false;
    // The grid's container; the grid's own cell parent when left empty.
    GameObject* gridParent = nullptr;
    std::string pathSelector = "selector";
    // Grid-local units per second.
    float speed = 0.1f;

    // --- state, readable ---
    Ref<GridCell> target;
    Ref<GridCell> anchored;
    std::vector<Ref<GameObject>> gPathSelectors;
    MatchGrid* grid = nullptr;
    std::vector<PFCell*> path;
    std::vector<Vector2> pathPoints;
    bool moving = false;
    bool canUpdatePathPosition = false;
    bool pathChanged = false;
    float currSpeed = 0.0f;
    Vector3 oldPosition;
    bool winMoove = false;
    bool gameWin = false;
    int tweenID = 0;
    // The last trigger sent to the creature's animation ("tomove", "toiddle"), "" before any.
    const std::string& AnimationState() const { return animationState_; }
    Map* WorkMap() const { return map.get(); }
    PathFinder* Finder() const { return pF.get(); }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine Entrance();
    void SimpleMoveAlongPath(float delay, EaseAnim easeAnim, std::function<void()> completeCallBack);
    void SetTrigger(const std::string& trigger);
    void CancelAnimations();
    GameBoard* Board() const;
    GameObject* GridParent() const;
    GridCell* CellInColumn(GridCell* rowCell, int column) const;

    std::unique_ptr<Map> map;
    std::unique_ptr<PathFinder> pF;
    GridRow* topRow = nullptr;
    std::string animationState_;
    // Rows appended since the last search: the map must be built afresh.
    bool mapDirty_ = false;
    // The walk being cancelled for a new goal: its end is not a finished walk.
    bool cancellingWalk_ = false;
    Subscription addRowSubscription_;
};

}  // namespace qv
