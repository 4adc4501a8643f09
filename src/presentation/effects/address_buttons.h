#pragma once
// Buttons that open a web address in the player's browser: any address, the store's rating page,
// the support page. An empty address does nothing.

#include <string>

#include "platform/component.h"

namespace qv {

class OpenURLButton final : public Component {
public:
    std::string URL;
    void Click();
};

class RateUsButton final : public Component {
public:
    std::string ANDROID_RATE_URL;
    // Kept for the scenes that set it; this build opens the Android address on every system.
    std::string IOS_RATE_URL;
    void Click();
};

class SupportButton final : public Component {
public:
    std::string SUPPORT_URL;
    void Click();
};

}  // namespace qv
