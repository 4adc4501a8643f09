#pragma once
// Animated counters (coin totals and the like): Tween runs the shown value to a new value at a
// given speed, with the duration held between a minimum and a maximum. TweenIntValue counts in
// 32-bit, TweenLongValue in 64-bit integers.
//
// A counter owns its running tween and is neither copied nor moved; hold it in a unique_ptr or an
// optional to make it later.

#include <cstdint>
#include <functional>

#include "platform/game_object.h"
#include "platform/object_ref.h"

namespace qv {

template <class T>
class TweenCounter final {
public:
    TweenCounter(GameObject* g, T initValue, float minTweenTime, float maxTweenTime, bool onlyPositive,
                 std::function<void(T)> onUpdate);
    ~TweenCounter();
    TweenCounter(const TweenCounter&) = delete;
    TweenCounter& operator=(const TweenCounter&) = delete;

    void Tween(T newValue, T valuePerSecond);

    T value;  // the value shown now
    int tweenId = 0;
    float maxTweenTime = 0.0f;
    float minTweenTime = 0.0f;
    std::function<void(T)> onUpdate;
    Ref<GameObject> g;
    bool onlyPositive = false;

private:
    void Show(T v);
};

using TweenIntValue = TweenCounter<int>;
using TweenLongValue = TweenCounter<std::int64_t>;

// The integer nearest to x, halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
long double RoundHalfToEven(long double x);

extern template class TweenCounter<int>;
extern template class TweenCounter<std::int64_t>;

}  // namespace qv
