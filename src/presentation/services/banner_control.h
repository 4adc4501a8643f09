#pragma once
// Says whether this scene shows the banner: once the advertising service has started the banner
// is hidden, and shown again when the scene wants it.

#include "platform/component.h"

namespace qv {

enum class BannerState : int { Show = 0, Hide = 1 };

class BannerControl final : public Component {
public:
    BannerState banner = BannerState::Show;

protected:
    void Start() override;
};

}  // namespace qv
