#pragma once
// Easing curves in single precision. Each returns the offset from the start value after t of d
// seconds for a total change c. The tween runner evaluates them only for 0 <= t < d.

#include "toolkit/tween/ease_anim.h"

namespace qv {

using EaseFunction = float (*)(float t, float c, float d);

namespace Ease {

// The sine curves' constants, kept at exactly these single-precision values.
inline constexpr float PI = 3.1415927f;
inline constexpr float PId2 = PI * 0.5f;

float Linear(float t, float c, float d);
float InSine(float t, float c, float d);
float OutSine(float t, float c, float d);
float InOutSine(float t, float c, float d);
float InQuad(float t, float c, float d);
float OutQuad(float t, float c, float d);
float InOutQuad(float t, float c, float d);
float InCubic(float t, float c, float d);
float OutCubic(float t, float c, float d);
float InOutCubic(float t, float c, float d);
float InQuart(float t, float c, float d);
float OutQuart(float t, float c, float d);
float InOutQuart(float t, float c, float d);
float InQuint(float t, float c, float d);
float OutQuint(float t, float c, float d);
float InOutQuint(float t, float c, float d);
float InExpo(float t, float c, float d);
float OutExpo(float t, float c, float d);
float InOutExpo(float t, float c, float d);
float InCirc(float t, float c, float d);
float OutCirc(float t, float c, float d);
float InOutCirc(float t, float c, float d);
float InBack(float t, float c, float d);
float OutBack(float t, float c, float d);
float InOutBack(float t, float c, float d);
float InElastic(float t, float c, float d);
float OutElastic(float t, float c, float d);
float InOutElastic(float t, float c, float d);
float InBounce(float t, float c, float d);
float OutBounce(float t, float c, float d);
float InOutBounce(float t, float c, float d);

}  // namespace Ease

// The curve of an ease value; anything outside the enumeration gives the linear curve.
EaseFunction EaseFunctionFor(EaseAnim ease);

}  // namespace qv
