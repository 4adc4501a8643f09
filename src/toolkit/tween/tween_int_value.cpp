/*
 * Shows a counter's change as whole numbers worked out from the progress of a 0-to-1 float tween.
 * Tween drops the earlier tween, takes the distance from the shown value, and starts a new one
 * whose callback passes each number to Show. That callback holds a bare pointer to the counter, so
 * the destructor takes the tween out of the pool.
 */
#include "toolkit/tween/tween_int_value.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/tween/simple_tween.h"

namespace qv {

long double RoundHalfToEven(long double x) {
    long double below = std::floor(x);
    long double rest = x - below;
    if (rest > 0.5L) return below + 1.0L;
    if (rest < 0.5L) return below;
    // A tie: -2.5 has the floor -3, which is odd, so the result is -2.
    return std::fmod(below, 2.0L) == 0.0L ? below : below + 1.0L;
}

template <class T>
TweenCounter<T>::TweenCounter(GameObject* g_, T initValue, float minTweenTime_, float maxTweenTime_,
                              bool onlyPositive_, std::function<void(T)> onUpdate_)
    : value(initValue),
      maxTweenTime(std::max(0.0f, maxTweenTime_)),
      onUpdate(std::move(onUpdate_)),
      g(g_),
      onlyPositive(onlyPositive_) {
    // Held below the (already non-negative) maximum, so the duration clamp is always well formed.
    minTweenTime = std::clamp(minTweenTime_, 0.0f, maxTweenTime);
}

template <class T>
TweenCounter<T>::~TweenCounter() {
    // Removed, not cancelled: a cancel would report to a counter that is going away.
    SimpleTween::Remove(tweenId);
}

template <class T>
void TweenCounter<T>::Show(T v) {
    value = v;
    if (onUpdate) onUpdate(value);
}

template <class T>
void TweenCounter<T>::Tween(T newValue, T valuePerSecond) {
    // The cancel can report once more through Show, so it comes before value is read.
    SimpleTween::Cancel(tweenId, false);
    // Wide arithmetic: the difference of two extreme values does not fit in T.
    long double difference = static_cast<long double>(newValue) - static_cast<long double>(value);
    if (difference <= 0.0L && onlyPositive) {
        Show(newValue);
        return;
    }
    // The floor of 1 keeps a zero or negative speed out of the division; a difference of 500 at
    // 100 per second gives 5 s before the clamp.
    long double speed = std::max<long double>(1.0L, static_cast<long double>(valuePerSecond));
    float duration = static_cast<float>(std::fabs(difference / speed));
    duration = std::clamp(duration, minTweenTime, maxTweenTime);

    T oldValue = value;
    SimpleTweenObject& tween = SimpleTween::Value(g.Get(), 0.0f, 1.0f, duration);
    tween.SetOnUpdate([this, oldValue, newValue, difference](float v) {
        float progress = std::clamp(v, 0.0f, 1.0f);
        if (progress >= 1.0f) {
            Show(newValue);
            return;
        }
        long double step = RoundHalfToEven(static_cast<long double>(progress) * difference);
        Show(static_cast<T>(static_cast<long double>(oldValue) + step));
    });
    tweenId = tween.ID();
}

template class TweenCounter<int>;
template class TweenCounter<std::int64_t>;

}  // namespace qv
