#include "shooting/flight/booster_func.h"

#include "levelplay/grid/grid_cell.h"
#include "platform/log.h"

namespace qv {

CellsGroup BoosterFunc::GetArea(GridCell*, GridCell*) {
    Log::Debug("base get shoot area");
    return {};
}

void BoosterFunc::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    Log::Debug("base apply booster");
}

void BoosterFunc::Apply(GridCell*, std::function<void()> completeCallBack) {
    if (completeCallBack) completeCallBack();
}

bool BoosterFunc::CanApply(GridCell* gCell) {
    return gCell && gCell->IsMatchable();
}

}  // namespace qv
