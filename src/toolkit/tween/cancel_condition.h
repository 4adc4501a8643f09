#pragma once
// What value a cancelled tween reports last.

namespace qv {

enum class CancelCondition : int {
    SetStartValue = 0,
    SetEndValue = 1,
    AsIs = 2,
};

}  // namespace qv
