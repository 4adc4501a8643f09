#pragma once
// The ten ball behaviours. Each decides the area a landing would collect (GetArea) and what the
// landing does (ApplyBooster). Every ball but the eye is never placed in the grid: it goes a
// moment after landing while the launcher collects its area.

#include <memory>
#include <string>

#include "shooting/flight/booster_func.h"

namespace qv {

// Every non-empty cell of the rows in view; ignores match blockers.
class BoosterFuncArmageddon final : public BoosterFunc {
public:
    CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell) override;
    void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group) override;
};

// Stands in for the hidden ordinary bubble, showing its picture through an eye; matches like it.
class BoosterFuncEye final : public BoosterFunc {
public:
    static constexpr const char* kEyeChildName = "booster eye";
    // Colour id of the bubble it stands in for.
    int mainID = 0;

    CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell) override;
    void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group) override;
    // Takes over the launcher's hidden bubble: its colour and, on a child, its picture.
    void PrepareFromHiddenBubble();
    // The shot is that bubble's shot: it does not come back to the launcher afterwards.
    bool SpendsHiddenBubble() const override { return true; }
    bool MatchesLikeABubble() const override { return true; }

protected:
    void Start() override { PrepareFromHiddenBubble(); }

private:
    bool prepared_ = false;
};

// The hit cell's vertical line of cells up to the ceiling.
class BoosterFuncFireball final : public BoosterFunc {
public:
    CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell) override;
    void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group) override;
};

// The hit cell's row.
class BoosterFuncLineburst final : public BoosterFunc {
public:
    CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell) override;
    void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group) override;
};

// The same-colour groups of every colour that touch the landing cell.
class BoosterFuncMulticolor final : public BoosterFunc {
public:
    CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell) override;
    void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group) override;
};

// Every bubble closer than R to the landing cell.
class BlastBallFunc final : public BoosterFunc {
public:
    int radius = 4;
    CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell) override;
    void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group) override;
};

// Of the bubbles closer than R, those of the colours whose groups touch the landing cell.
class RainbowBallFunc final : public BoosterFunc {
public:
    int radius = 4;
    CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell) override;
    void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group) override;
};

// A vertical band of half-width R through the hit cell.
class StraightBlastBallFunc final : public BoosterFunc {
public:
    int radius = 4;
    CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell) override;
    void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group) override;
};

// Ploughs on along the last leg of the aim: the bubbles its left, middle and right rays pass.
class HeavyBallFunc final : public BoosterFunc {
public:
    CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell) override;
    void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group) override;
};

// A slanted band from the landing cell upwards; the slant is drawn once per landing cell.
class ThrowingBallFunc final : public BoosterFunc {
public:
    static constexpr float kMinSlant = -0.5f;
    static constexpr float kMaxSlant = 0.51f;
    int radius = 4;
    CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell) override;
    void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group) override;
    float Slant() const { return r; }

private:
    Ref<GridCell> fGC;
    float r = 0.0f;
};

// Adds the behaviour named as in the catalog ("BlastBallFunc", ...) with the given radius; none
// for an unknown name.
BoosterFunc* AddBoosterFunc(GameObject& ball, const std::string& behaviour, int radius);

}  // namespace qv
