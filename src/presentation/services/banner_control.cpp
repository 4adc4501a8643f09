/*
 * Applies the scene's banner choice through WhenReady, so it does not matter which component
 * starts first.
 */
#include "presentation/services/banner_control.h"

#include "platform/runtime.h"
#include "presentation/services/ads_control.h"

namespace qv {

void BannerControl::Start() {
    GetRuntime().Services().WhenReady<AdsControl>(*this, [this](AdsControl& ads) {
        ads.HideBanner();
        if (banner == BannerState::Show) ads.ShowBanner();
    });
}

}  // namespace qv
