#pragma once
// The life shop's "one life for 250 coins" button.

#include "platform/component.h"

namespace qv {

class IAnalyticsLog;
class IMessageBox;

class Get250Coins final : public Component {
public:
    static constexpr int kPrice = 250;
    static constexpr int kLifeLimit = 5;  // no purchase at this many lives
    static constexpr float kMessageTime = 1.5f;

    // --- configuration (set by the scene); missing services are skipped ---
    IMessageBox* messages = nullptr;
    IAnalyticsLog* analytics = nullptr;

    void GetaHeartforGold();
};

}  // namespace qv
