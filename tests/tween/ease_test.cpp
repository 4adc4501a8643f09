/*
 * Compares the single-precision ease curves with a second, double-precision set of formulas, then
 * checks how tweens use them. A curve takes the elapsed time, the total change and the duration,
 * and returns an offset that the tween adds to its start value. Reference is the yardstick for the
 * sweep over the enum, while the spot values are fixed numbers that do not depend on it. The last
 * tests go through SetEase and real frames, so they also cover the choice of the curve and its use
 * on each vector component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "toolkit/tween/ease.h"
#include "tween_fixture.h"

namespace qv {
namespace {

// The curves once more, in double precision and written straight from their definitions, as
// offsets for a change c reached after d seconds.
double Bounce(double p, double c) {
    // Four parabolas with the same steepness, each meeting the next at the full change c. At p =
    // 4/11 the first gives 7.5625 * 16/121 = 1, and the second starts from 1 as well before
    // dipping to 0.75. The later dips reach 0.9375 and 0.984375.
    if (p < 4.0 / 11.0) return c * 7.5625 * p * p;
    if (p < 8.0 / 11.0) return c * (7.5625 * std::pow(p - 6.0 / 11.0, 2) + 0.75);
    if (p < 10.0 / 11.0) return c * (7.5625 * std::pow(p - 9.0 / 11.0, 2) + 0.9375);
    return c * (7.5625 * std::pow(p - 21.0 / 22.0, 2) + 0.984375);
}

double Reference(EaseAnim ease, double t, double c, double d) {
    const double pi = 3.14159265358979;
    // The duration must not be zero here. Over the run p goes from 0 to 1, q from -1 to 0 for
    // curves built backwards from the end, and u from 0 to 2 for curves made of two halves.
    double p = t / d;
    double q = p - 1.0;
    double u = 2.0 * p;
    switch (ease) {
        case EaseAnim::EaseLinear:
            return c * p;
        case EaseAnim::EaseInSine:
            return c * (1.0 - std::cos(p * pi / 2.0));
        case EaseAnim::EaseOutSine:
            return c * std::sin(p * pi / 2.0);
        case EaseAnim::EaseInOutSine:
            return c / 2.0 * (1.0 - std::cos(pi * p));
        case EaseAnim::EaseInQuad:
            return c * std::pow(p, 2);
        case EaseAnim::EaseOutQuad:
            return -c * p * (p - 2.0);
        case EaseAnim::EaseInOutQuad:
            // Both halves give c / 2 at p = 0.5, so the curve has no jump where the formula
            // changes.
            return p < 0.5 ? 2.0 * c * p * p : c * (-2.0 * p * p + 4.0 * p - 1.0);
        case EaseAnim::EaseInCubic:
            return c * std::pow(p, 3);
        case EaseAnim::EaseOutCubic:
            return c * (std::pow(q, 3) + 1.0);
        case EaseAnim::EaseInOutCubic:
            return p < 0.5 ? 4.0 * c * std::pow(p, 3) : c * (4.0 * std::pow(q, 3) + 1.0);
        case EaseAnim::EaseInQuart:
            return c * std::pow(p, 4);
        case EaseAnim::EaseOutQuart:
            // An even power loses the sign of q, so it is subtracted from 1, whereas the cubic and
            // quintic forms add their negative power.
            return c * (1.0 - std::pow(q, 4));
        case EaseAnim::EaseInOutQuart:
            return p < 0.5 ? 8.0 * c * std::pow(p, 4) : c * (1.0 - 8.0 * std::pow(q, 4));
        case EaseAnim::EaseInQuint:
            return c * std::pow(p, 5);
        case EaseAnim::EaseOutQuint:
            return c * (std::pow(q, 5) + 1.0);
        case EaseAnim::EaseInOutQuint:
            return p < 0.5 ? 16.0 * c * std::pow(p, 5) : c * (16.0 * std::pow(q, 5) + 1.0);
        case EaseAnim::EaseInExpo:
            // The power alone would start at c / 1024 instead of 0, so the first point is set by
            // hand. EaseOutExpo needs the same at its end.
            return p == 0.0 ? 0.0 : c * std::pow(2.0, 10.0 * q);
        case EaseAnim::EaseOutExpo:
            return p == 1.0 ? c : c * (1.0 - std::pow(2.0, -10.0 * p));
        case EaseAnim::EaseInOutExpo:
            if (p == 0.0) return 0.0;
            return u < 1.0 ? c / 2.0 * std::pow(2.0, 10.0 * (u - 1.0))
                           : c / 2.0 * (2.0 - std::pow(2.0, -10.0 * (u - 1.0)));
        case EaseAnim::EaseInCirc:
            return c * (1.0 - std::sqrt(1.0 - p * p));
        case EaseAnim::EaseOutCirc:
            return c * std::sqrt(1.0 - q * q);
        case EaseAnim::EaseInOutCirc:
            return u < 1.0 ? c / 2.0 * (1.0 - std::sqrt(1.0 - u * u))
                           : c / 2.0 * (std::sqrt(1.0 - (u - 2.0) * (u - 2.0)) + 1.0);
        case EaseAnim::EaseInBack: {
            const double s = 1.70158;
            // The curve first runs backwards: at p = 0.5 it gives about -0.088 * c. A larger s
            // deepens that dip.
            return c * p * p * ((s + 1.0) * p - s);
        }
        case EaseAnim::EaseOutBack: {
            const double s = 1.70158;
            return c * (q * q * ((s + 1.0) * q + s) + 1.0);
        }
        case EaseAnim::EaseInOutBack: {
            // Each half carries c / 2, so s is enlarged to keep the dip in proportion. With
            // 1.70158 the full curve dips by about 0.1 * c, and with the enlarged s the half curve
            // does too.
            const double s = 1.70158 * 1.525;
            if (u < 1.0) return c / 2.0 * (u * u * ((s + 1.0) * u - s));
            double v = u - 2.0;
            return c / 2.0 * (v * v * ((s + 1.0) * v + s) + 2.0);
        }
        case EaseAnim::EaseInElastic:
            // The guard avoids dividing by p at the very start.
            return t == 0.0 ? 0.0 : c * ((0.04 - 0.04 / p) * std::sin(25.0 * p) + 1.0);
        case EaseAnim::EaseOutElastic:
            return q == 0.0 ? 0.0 : c * (0.04 * p / q) * std::sin(25.0 * q);
        case EaseAnim::EaseInOutElastic: {
            double h = p - 0.5;
            if (h == 0.0) return 0.0;
            if (h < 0.0) return c * (0.02 + 0.01 / h) * std::sin(50.0 * h);
            return c * ((0.02 - 0.01 / h) * std::sin(50.0 * h) + 1.0);
        }
        case EaseAnim::EaseInBounce:
            // The out-bounce played backwards and turned upside down: at p = 1 it gives c -
            // Bounce(0) = c.
            return c - Bounce(1.0 - p, c);
        case EaseAnim::EaseOutBounce:
            return Bounce(p, c);
        case EaseAnim::EaseInOutBounce:
            // Each half squeezes a whole bounce into half the time and half the change. At p =
            // 0.75 that is 0.5 * 0.765625 + 0.5 = 0.8828125 of c.
            return p < 0.5 ? 0.5 * (c - Bounce(1.0 - 2.0 * p, c)) : 0.5 * Bounce(2.0 * p - 1.0, c) + 0.5 * c;
    }
    return 0.0;
}

TEST(EaseCurves, EveryCurveFollowsItsFormula) {
    // d = 2 keeps every sample clear of the curves' branch points.
    const float d = 2.0f;
    const float c = 3.0f;
    // Relies on the enum values running without gaps from 0. A new curve also needs a case in
    // Reference, which otherwise answers 0.
    for (int e = 0; e < kEaseAnimCount; ++e) {
        EaseAnim ease = static_cast<EaseAnim>(e);
        EaseFunction f = EaseFunctionFor(ease);
        for (float t : {0.0f, 0.2f, 0.5f, 1.0f, 1.5f, 1.8f, 1.99f}) {
            double expected = Reference(ease, t, c, d);
            // The tolerance grows with the change, since the rounding error of the
            // single-precision curves does so too.
            EXPECT_NEAR(f(t, c, d), expected, 2e-5 * c) << "curve " << e << " at t=" << t;
        }
    }
}

TEST(EaseCurves, SpotValues) {
    struct Case {
        EaseAnim ease;
        float t;
        float expected;
    };
    // Worked by hand: the out-bounce at 0.25 is 7.5625 * 0.0625 = 0.47265625, and EaseOutExpo at
    // 0.5 is 1 - 2^-5 = 0.96875.
    const Case cases[] = {
        {EaseAnim::EaseLinear, 0.5f, 0.5f},         {EaseAnim::EaseInQuad, 0.5f, 0.25f},
        {EaseAnim::EaseOutQuad, 0.5f, 0.75f},       {EaseAnim::EaseInOutQuad, 0.25f, 0.125f},
        {EaseAnim::EaseInOutCubic, 0.75f, 0.9375f}, {EaseAnim::EaseOutBounce, 0.25f, 0.47265625f},
        {EaseAnim::EaseInExpo, 0.0f, 0.0f},         {EaseAnim::EaseOutExpo, 0.5f, 0.96875f},
        {EaseAnim::EaseInOutElastic, 0.5f, 0.0f},   {EaseAnim::EaseInSine, 0.5f, 0.29289322f},
    };
    for (const Case& k : cases) {
        EXPECT_NEAR(EaseFunctionFor(k.ease)(k.t, 1.0f, 1.0f), k.expected, 1e-6f) << static_cast<int>(k.ease);
    }
}

TEST(EaseCurves, ZeroDurationAnswersOneExceptLinearAndTheInBounces) {
    for (int e = 0; e < kEaseAnimCount; ++e) {
        EaseAnim ease = static_cast<EaseAnim>(e);
        if (ease == EaseAnim::EaseLinear || ease == EaseAnim::EaseInBounce ||
            ease == EaseAnim::EaseInOutBounce)
            continue;
        // Neither the time 0.3 nor the change 5 leads to 1, so the answer comes from the zero
        // duration alone.
        EXPECT_EQ(EaseFunctionFor(ease)(0.3f, 5.0f, 0.0f), 1.0f) << "curve " << e;
    }
    // The in-bounces ask the out-bounce, which answers 1.
    EXPECT_EQ(Ease::InBounce(0.3f, 5.0f, 0.0f), 4.0f);
}

TEST(EaseCurves, UnknownValueSelectsLinear) {
    EXPECT_EQ(EaseFunctionFor(static_cast<EaseAnim>(31)), &Ease::Linear);
    EXPECT_EQ(EaseFunctionFor(static_cast<EaseAnim>(-1)), &Ease::Linear);
    // The last valid value still selects its own curve, so the range check does not cut it off.
    EXPECT_EQ(EaseFunctionFor(EaseAnim::EaseInOutBounce), &Ease::InOutBounce);
}

using EasedTween = testing::TweenTest;

TEST_F(EasedTween, StepsAlongTheSelectedCurveAndRecordsIt) {
    std::vector<float> seen;
    SimpleTweenObject& tween = SimpleTween::Value(nullptr, 10.0f, 20.0f, 1.0f)
                                   .SetEase(EaseAnim::EaseOutQuad)
                                   .SetOnUpdate([&](float v) { seen.push_back(v); });
    EXPECT_EQ(tween.easeAnim, EaseAnim::EaseOutQuad);
    Frames(2, 0.25f);
    ASSERT_EQ(seen.size(), 2u);
    // The out-quad at 0.25 is 0.25 * (2 - 0.25) = 0.4375, which gives 14.375.
    EXPECT_FLOAT_EQ(seen[0], 10.0f + 10.0f * 0.25f * 1.75f);
    EXPECT_FLOAT_EQ(seen[1], 17.5f);
}

TEST_F(EasedTween, OutOfRangeEaseIsRecordedButRunsLinear) {
    float last = 0.0f;
    SimpleTweenObject& tween = SimpleTween::Value(nullptr, 0.0f, 4.0f, 1.0f)
                                   .SetEase(static_cast<EaseAnim>(77))
                                   .SetOnUpdate([&](float v) { last = v; });
    // The field keeps the number it was given, so it does not tell which function really runs.
    EXPECT_EQ(static_cast<int>(tween.easeAnim), 77);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(last, 1.0f);
}

TEST_F(EasedTween, VectorTweenEasesEachComponent) {
    Vector3 last;
    SimpleTween::Value(nullptr, Vector3{0, 0, 0}, Vector3{4, -8, 2}, 1.0f)
        .SetEase(EaseAnim::EaseInQuad)
        .SetOnUpdate([&](Vector3 v) { last = v; });
    Frames(1, 0.25f);
    // A quarter squared is 0.0625, so the changes 4, -8 and 2 become 0.25, -0.5 and 0.125.
    EXPECT_FLOAT_EQ(last.x, 0.25f);
    EXPECT_FLOAT_EQ(last.y, -0.5f);
    EXPECT_FLOAT_EQ(last.z, 0.125f);
}

}  // namespace
}  // namespace qv
