#pragma once
// A bubble in a grid cell. Its presence is what makes a cell non-empty. It leaves the board by
// area collection, by hits (destroyable kinds with protection pictures), or by falling under real
// physics once nothing links it to the ceiling row any more.

#include <string>
#include <vector>

#include "levelplay/data/level_enums.h"
#include "levelplay/objects/grid_object.h"

namespace qv {

class CircleCollider2D;

class MainObject final : public GridObject {
public:
    // Bubbles currently falling in the current runtime's level; the board waits for 0 before it
    // shows the victory window.
    static int& FallDownCount();
    // Falling bubbles count as landed once their world y reaches this.
    static constexpr float kFallOutY = -10.0f;
    static constexpr float kFallImpulse = 10.0f;

    // Makes a bubble of the kind as the content of the cell, replacing the cell's current bubble.
    // Without a cell nothing is created.
    static MainObject* Create(const MainObjectKind& kind, GridCell* cell, int hitsCount,
                              TargetCollectHandler targetCollect = nullptr);

    // --- settings ---
    Match match = Match::ById;
    bool isDestroyable = false;
    bool canUseAsShootBubbles = false;
    std::vector<std::string> protectionStateImages;
    std::string scoreLabel;
    std::vector<std::string> behaviours;

    bool IsMatchedById() const { return match == Match::ById; }
    bool BlockMatch() const { return match == Match::BlockAnyMatch; }
    bool IsDestroyable() const { return isDestroyable; }
    bool CanUseAsShootBubbles() const { return canUseAsShootBubbles; }
    int Protection() const;
    GridCell* ParentCell() const override;
    class OverlayObject* Overlay() const;
    bool Equals(const MainObject* other) const { return other && other->id == id; }
    // The picture shown now (the last protection picture set by a hit, or the kind's picture).
    const std::string& CurrentPicture() const { return currentPicture_; }
    bool IsFalling() const { return falling_; }

    std::string ToString() const override;
    void ShootAreaCollect(Completion completion, bool showPrivateScore, bool addPrivateScore,
                          bool decProtection, int privateScore) override;
    void ShootHit(Completion completion) override;
    void CancellTweensAndSequences() override;
    void SetToFront(bool set) override;
    const std::vector<std::string>* GetProtectionStateImages() const override {
        return &protectionStateImages;
    }
    void Remove() override;
    void FallDownCollect(Completion completion, bool showPrivateScore, bool addPrivateScore,
                         int privateScore);

    CircleCollider2D* Collider() const;

protected:
    void OnDestroy() override;

private:
    friend class GridCell;
    void SetCell(GridCell* cell);
    void ShowHitEffect();
    void ShowCollectEffect();
    void ScoreStep(bool showPrivateScore, bool addPrivateScore, int privateScore);
    void StartFall();
    Routine WaitForFallOut(Completion completion, bool showPrivateScore, bool addPrivateScore,
                           int privateScore);
    void EndFall();

    Ref<GridCell> cell_;
    std::string currentPicture_;
    bool falling_ = false;
};

}  // namespace qv
