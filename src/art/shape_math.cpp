#include "art/shape_math.h"

namespace qv::art {

float SdStar5(float x, float y, float r, float inner) {
    // Fold the plane into one tenth of the star, then measure against one edge.
    float a = std::atan2(x, y);  // 0 pointing up
    float sector = 2.0f * Mathf::PI / 5.0f;
    float local = std::fmod(std::fabs(a) + sector * 0.5f, sector) - sector * 0.5f;
    local = std::fabs(local);
    float d = Length(x, y);
    float px = d * std::sin(local), py = d * std::cos(local);
    // Edge from the outer point (0, r) to the inner corner at half a sector.
    float ix = r * inner * std::sin(sector * 0.5f), iy = r * inner * std::cos(sector * 0.5f);
    float dist = SdSegment(px, py, 0.0f, r, ix, iy);
    // Inside when on the centre's side of the edge line.
    float ex = ix, ey = iy - r;
    float cross = ex * (py - r) - ey * px;
    return cross < 0 ? -dist : dist;
}

float SdPolygon(float x, float y, int n, float r) {
    float sector = 2.0f * Mathf::PI / static_cast<float>(n);
    float a = std::atan2(x, y);
    float local = std::fmod(a + sector * 0.5f + 8.0f * Mathf::PI, sector) - sector * 0.5f;
    float d = Length(x, y);
    // Distance to the flat edge of this sector (apothem direction at half a sector).
    float apothem = r * std::cos(sector * 0.5f);
    return d * std::cos(local - sector * 0.5f * (local > 0 ? 1.0f : -1.0f)) - apothem;
}

float Hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float ValueNoise(float x, float y, std::uint32_t seed) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
    float ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy);
    float a = Hash2(xi, yi, seed), b = Hash2(xi + 1, yi, seed);
    float c = Hash2(xi, yi + 1, seed), d = Hash2(xi + 1, yi + 1, seed);
    return a + (b - a) * ux + (c - a) * uy + (a - b - c + d) * ux * uy;
}

float Fbm(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

}  // namespace qv::art
