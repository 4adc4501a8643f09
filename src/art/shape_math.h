#pragma once
// Signed distances and blending helpers for the procedural art. Distances are negative inside a
// shape; coverage turns a distance into an anti-aliased edge one pixel wide.

#include <cmath>
#include <cstdint>

#include "platform/math.h"

namespace qv::art {

inline float Smoothstep(float e0, float e1, float x) {
    float t = Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// Share of a pixel inside the shape; pixel is the size of one pixel in the distance's units.
inline float Coverage(float distance, float pixel) {
    return Mathf::Clamp01(0.5f - distance / pixel);
}

inline Color Mix(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color Scale(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a};
}
inline Color Add(Color a, Color b, float s = 1.0f) {
    return {a.r + b.r * s, a.g + b.g * s, a.b + b.b * s, a.a};
}
inline Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}
// Straight colour `top` composited over straight colour `under`.
inline Color Over(Color top, Color under) {
    float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) return Color::Clear();
    float k = under.a * (1.0f - top.a);
    return {(top.r * top.a + under.r * k) / a, (top.g * top.a + under.g * k) / a,
            (top.b * top.a + under.b * k) / a, a};
}
inline float Luma(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

inline float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

inline float SdCircle(float x, float y, float r) {
    return Length(x, y) - r;
}

// Box of half sizes (hx, hy) with corner radius rad.
inline float SdRoundBox(float x, float y, float hx, float hy, float rad) {
    float qx = std::fabs(x) - hx + rad;
    float qy = std::fabs(y) - hy + rad;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - rad;
}

// Distance to the segment a-b (always >= 0); subtract a half width for a stroke.
inline float SdSegment(float px, float py, float ax, float ay, float bx, float by) {
    float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    float len2 = bax * bax + bay * bay;
    float h = len2 > 0 ? Mathf::Clamp01((pax * bax + pay * bay) / len2) : 0.0f;
    return Length(pax - bax * h, pay - bay * h);
}

// Ellipse approximated by scaling; good enough for the soft shapes it draws.
inline float SdEllipse(float x, float y, float a, float b) {
    float k = Length(x / a, y / b);
    return (k - 1.0f) * std::min(a, b);
}

// Five-pointed star pointing up, outer radius r, inner radius r * inner.
float SdStar5(float x, float y, float r, float inner);
// Regular polygon with n corners, one corner pointing up, circumradius r.
float SdPolygon(float x, float y, int n, float r);

// Small deterministic noise for texture and dithering.
float Hash2(int x, int y, std::uint32_t seed);
float ValueNoise(float x, float y, std::uint32_t seed);
float Fbm(float x, float y, std::uint32_t seed, int octaves = 4);

// Rotates (x, y) by degrees counter-clockwise.
inline void Rotate(float& x, float& y, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    float nx = x * c - y * s;
    y = x * s + y * c;
    x = nx;
}

}  // namespace qv::art
