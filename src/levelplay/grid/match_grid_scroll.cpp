// Scrolling: the whole field moves with CellsParent; cells never move relative to each other.

#include <algorithm>
#include <cmath>

#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {
// A scroll takes longer the further it goes, up to the long glide that brings a level into view.
// Most shots move the field by a row or not at all, and the next shot waits for the scroll: a
// fixed 0.7 s on every shot made play sluggish.
constexpr float kMoveToVisibleSeconds = 0.7f;
constexpr float kScrollBaseSeconds = 0.15f;
constexpr float kScrollUnitsPerSecond = 8.0f;

float ScrollSeconds(float distance) {
    return std::min(kMoveToVisibleSeconds, kScrollBaseSeconds + distance / kScrollUnitsPerSecond);
}
}  // namespace

void MatchGrid::MoveToVisible(std::function<void()> completion) {
    GameObject* parent = CellsParent.Get();
    if (!parent || RowCount() == 0) {
        if (completion) completion();
        return;
    }
    // The eleven rows above the first empty row stay in view; while bubbles are few, row 0 is on top.
    const int firstEmpty = GetFirstEmptyRowNumber();
    int anchor = firstEmpty >= 0 ? firstEmpty - visibleRowsCount : RowCount() - (visibleRowsCount + 1);
    if (anchor < 0) anchor = 0;
    const Vector3 p = parent->Position();
    const float dy = yStart - FirstCellWorldY(anchor);
    const Vector3 target{p.x, p.y + dy, p.z};
    SimpleTween::Move(parent, p, target, ScrollSeconds(std::fabs(dy)))
        .AddCompleteCallBack(std::move(completion));
}

void MatchGrid::MoveStep(bool up, float time, std::function<void()> completion) {
    GameObject* parent = CellsParent.Get();
    if (!parent || RowCount() == 0) return;
    SimpleTween::Cancel(parent, false, SimpleTween::CancelCondition::SetEndValue);
    const bool allowed = up ? FirstCellWorldY(RowCount() - 1) < yStart : FirstCellWorldY(0) > yStart;
    if (!allowed) return;
    const Vector3 p = parent->Position();
    const Vector3 target{p.x, p.y + (up ? yStep : -yStep), p.z};
    SimpleTween::Move(parent, p, target, time).AddCompleteCallBack([up, completion = std::move(completion)] {
        Log::Debug("move ", up ? "up" : "down");
        if (completion) completion();
    });
}

}  // namespace qv
