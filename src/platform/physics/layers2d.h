#pragma once
// Physics layers: every collider sits on one of 32 layers, and queries take a mask of the layers
// they look at. Ray casts never see the ignore-raycast layer, where falling bubbles are parked.

#include <cstdint>

namespace qv {

using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kLayerCount = 32;

constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~LayerBit(kIgnoreRaycastLayer);

}  // namespace qv
