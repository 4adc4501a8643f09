#pragma once
// "Sorry!" and why, shown for a moment, then the life shop: what the map, the next-level button and
// the shop's own buy button say when a life cannot be had.

#include <string>

namespace qv {

class IMessageBox;

inline constexpr float kSorryMessageSeconds = 1.5f;
inline constexpr const char* kLifeShopPopup = "lifeshop";

// Nothing without a message box.
void ShowSorryThenLifeShop(IMessageBox* box, const std::string& text);

}  // namespace qv
