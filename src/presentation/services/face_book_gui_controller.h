#pragma once
// A button that opens the game's page in the browser. An empty address does nothing.

#include <string>

#include "platform/component.h"

namespace qv {

class FaceBookGUIController final : public Component {
public:
    std::string ANDROID_RATE_URL;
    std::string IOS_RATE_URL;  // kept for the phone build; this build opens ANDROID_RATE_URL

    void Click();
};

}  // namespace qv
