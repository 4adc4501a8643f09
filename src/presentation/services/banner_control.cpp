#include "presentation/services/banner_control.h"

#include "presentation/services/ads_control.h"

namespace qv {

void BannerControl::Start() {
    StartRoutine(Apply());
}

Routine BannerControl::Apply() {
    while (!AdsControl::Instance()) co_await WaitForEndOfFrame{};
    AdsControl* ads = AdsControl::Instance();
    ads->HideBanner();
    if (banner == BannerState::Show) ads->ShowBanner();
}

}  // namespace qv
