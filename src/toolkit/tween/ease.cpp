/*
 * Turns elapsed time into an eased offset. The curves keep no state: they shape the fraction p = t
 * / d and scale it by the total change c, so the caller adds the start value itself. Several Out
 * curves work on q = p - 1, which runs from -1 to 0 and mirrors the matching In curve. Most InOut
 * curves switch formula at half time, where both halves give 0.5 * c. The In and InOut bounces are
 * built from OutBounce, and EaseFunctionFor picks a curve by its enumeration number.
 */
#include "toolkit/tween/ease.h"

#include <cmath>

namespace qv::Ease {

namespace {

// Most curves answer 1 for a zero duration instead of dividing by zero; the runner never asks
// them then, but other callers might.
constexpr float kZeroDurationValue = 1.0f;

// The two factors of a pair must differ by 1: InBack ends at c * (2.70158 - 1.70158) = c, and
// changing one alone would miss the end value. The InOut pair keeps the same rule.
constexpr float kBackIn = 2.70158f;
constexpr float kBackOut = 1.70158f;
constexpr float kBackInOutA = 3.5949094f;
constexpr float kBackInOutB = 2.5949094f;

// The steps are where one parabola hands over to the next. The offsets are the midpoints of the
// later arcs, where each arc is at its lowest.
constexpr float kBounceStep1 = 0.36363637f;    // 4/11
constexpr float kBounceStep2 = 0.72727275f;    // 8/11
constexpr float kBounceStep3 = 0.90909094f;    // 10/11
constexpr float kBounceOffset1 = 0.54545456f;  // 6/11
constexpr float kBounceOffset2 = 0.8181818f;   // 9/11
constexpr float kBounceOffset3 = 0.9545455f;   // 21/22
// Equals 121/16, so the first arc reaches 1 exactly where it ends: 121/16 * (4/11)^2 = 1.
constexpr float kBounceScale = 7.5625f;

float Pow2(float x) {
    return std::exp2(x);
}

}  // namespace

float Linear(float t, float c, float d) {
    return c * t / d;
}

float InSine(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    return c * (1.0f - std::cos(p * PId2));
}

float OutSine(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    return c * std::sin(p * PId2);
}

float InOutSine(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    // The cosine falls from 1 to -1 over the full time, so the bracket runs from 0 to 2 and the
    // factor 0.5 brings it back to 0 to 1, with no branch at half time.
    return 0.5f * c * (1.0f - std::cos(p * PI));
}

float InQuad(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    return c * p * p;
}

float OutQuad(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    return c * p * (2.0f - p);
}

float InOutQuad(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    if (p < 0.5f) return 2.0f * c * p * p;
    // Joins the first half without a jump: p = 0.5 gives 3 * 0.5 - 1 = 0.5, and p = 1 gives 2 - 1
    // = 1.
    return c * ((4.0f - 2.0f * p) * p - 1.0f);
}

float InCubic(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    return c * p * p * p;
}

float OutCubic(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float q = t / d - 1.0f;
    // An odd power keeps the minus sign of q, so 1 is added here; the even power in OutQuart is
    // positive and is subtracted from 1 instead.
    return c * (q * q * q + 1.0f);
}

float InOutCubic(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    if (p < 0.5f) return 4.0f * c * p * p * p;
    float q = p - 1.0f;
    return c * (4.0f * q * q * q + 1.0f);
}

float InQuart(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    return c * p * p * p * p;
}

float OutQuart(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float q = t / d - 1.0f;
    return c * (1.0f - q * q * q * q);
}

float InOutQuart(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    if (p < 0.5f) return 8.0f * c * p * p * p * p;
    float q = p - 1.0f;
    return c * (1.0f - 8.0f * q * q * q * q);
}

float InQuint(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    return c * p * p * p * p * p;
}

float OutQuint(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float q = t / d - 1.0f;
    return c * (q * q * q * q * q + 1.0f);
}

float InOutQuint(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    if (p < 0.5f) return 16.0f * c * p * p * p * p * p;
    float q = p - 1.0f;
    return c * (16.0f * q * q * q * q * q + 1.0f);
}

float InExpo(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    // The exponential never reaches zero: at p = 0 it would give 2^-10, so the tween would start
    // with a jump of c / 1024.
    if (p == 0.0f) return 0.0f;
    return c * Pow2(10.0f * (p - 1.0f));
}

float OutExpo(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    if (p == 1.0f) return c;
    return c * (1.0f - Pow2(-10.0f * p));
}

float InOutExpo(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    if (p == 0.0f) return 0.0f;
    if (p == 1.0f) return c;
    float u = 2.0f * p;
    if (u < 1.0f) return 0.5f * c * Pow2(10.0f * (u - 1.0f));
    return 0.5f * c * (2.0f - Pow2(-10.0f * (u - 1.0f)));
}

float InCirc(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    // Needs p within 0 to 1; past the end the root's argument turns negative and the result is
    // NaN.
    return c * (1.0f - std::sqrt(1.0f - p * p));
}

float OutCirc(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float q = t / d - 1.0f;
    return c * std::sqrt(1.0f - q * q);
}

float InOutCirc(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float u = 2.0f * (t / d);
    if (u < 1.0f) return 0.5f * c * (1.0f - std::sqrt(1.0f - u * u));
    float v = u - 2.0f;
    return 0.5f * c * (std::sqrt(1.0f - v * v) + 1.0f);
}

float InBack(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    // Moves backwards first: the bracket is negative until p is about 0.63, and p = 0.5 gives
    // roughly -0.088 * c. Callers must accept offsets outside 0 to c.
    return c * p * p * (kBackIn * p - kBackOut);
}

float OutBack(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float q = t / d - 1.0f;
    return c * (q * q * (kBackIn * q + kBackOut) + 1.0f);
}

float InOutBack(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float u = 2.0f * (t / d);
    if (u < 1.0f) return 0.5f * c * u * u * (kBackInOutA * u - kBackInOutB);
    float v = u - 2.0f;
    return 0.5f * c * (v * v * (kBackInOutA * v + kBackInOutB) + 2.0f);
}

float InElastic(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    // Avoids dividing by p = 0 below. The formula itself tends to 0 there, so the curve has no
    // jump at the start.
    if (t == 0.0f) return 0.0f;
    float p = t / d;
    return c * ((0.04f - 0.04f / p) * std::sin(25.0f * p) + 1.0f);
}

float OutElastic(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    float q = p - 1.0f;
    if (q == 0.0f) return 0.0f;
    return c * (0.04f * p / q) * std::sin(25.0f * q);
}

float InOutElastic(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float q = t / d - 0.5f;
    if (q == 0.0f) return 0.0f;
    if (q < 0.0f) return c * (0.02f + 0.01f / q) * std::sin(50.0f * q);
    return c * ((0.02f - 0.01f / q) * std::sin(50.0f * q) + 1.0f);
}

float OutBounce(float t, float c, float d) {
    if (d == 0.0f) return kZeroDurationValue;
    float p = t / d;
    if (p < kBounceStep1) return c * kBounceScale * p * p;
    if (p < kBounceStep2) {
        // Both ends of this arc lie 2/11 from its midpoint, which gives 0.25 + 0.75 = 1, so it
        // meets its neighbours at full height and dips to 0.75 between them.
        float q = p - kBounceOffset1;
        return c * (kBounceScale * q * q + 0.75f);
    }
    if (p < kBounceStep3) {
        float q = p - kBounceOffset2;
        return c * (kBounceScale * q * q + 0.9375f);
    }
    float q = p - kBounceOffset3;
    return c * (kBounceScale * q * q + 0.984375f);
}

float InBounce(float t, float c, float d) {
    // OutBounce reversed in both time and value, so the small bounces come first.
    return c - OutBounce(d - t, c, d);
}

float InOutBounce(float t, float c, float d) {
    // Plays InBounce at double speed and half height, then OutBounce the same way on top of 0.5 *
    // c. At t = d / 4 the inner call sees p = 0.5 and gives 0.765625 * c, so the result is about
    // 0.117 * c.
    if (t < d * 0.5f) return 0.5f * (c - OutBounce(d - 2.0f * t, c, d));
    return 0.5f * OutBounce(2.0f * t - d, c, d) + 0.5f * c;
}

}  // namespace qv::Ease

namespace qv {

EaseFunction EaseFunctionFor(EaseAnim ease) {
    // Indexed by the enumeration's value.
    static constexpr EaseFunction kCurves[kEaseAnimCount] = {
        Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
        Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
        Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
        Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
        Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
        Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
        Ease::InOutBounce,
    };
    int i = static_cast<int>(ease);
    // Keeps a bad stored number from reading outside the table. Raising kEaseAnimCount without
    // adding a curve would leave a null pointer in the last slot, which this check lets through.
    if (i < 0 || i >= kEaseAnimCount) return Ease::Linear;
    return kCurves[i];
}

}  // namespace qv
