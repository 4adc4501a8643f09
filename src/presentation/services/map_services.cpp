/*
 * Creates one object with the map's service components in the canvas's runtime, or nothing without
 * a canvas. The canvas is used only to reach that runtime; the new object is not made its child
 * here.
 */
#include "presentation/services/map_services.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "presentation/services/level_button_behavior.h"
#include "presentation/services/show_interstitial_ad.h"

namespace qv {

void InstallMapServices(const MapServicesContext& context) {
    if (!context.canvas) return;
    Runtime& rt = context.canvas->GetRuntime();
    GameObject& services = rt.CreateObject("MapServices");
    services.AddComponent<LevelButtonBehavior>();
    services.AddComponent<BannerControl>()->banner = context.banner;
    if (context.interstitialStartsPerShow > 0) {
        auto* ad = services.AddComponent<ShowInterstitialAd>();
        ad->startsPerShow = context.interstitialStartsPerShow;
        // With 4 starts per show, the first opening is skipped and the ad falls on the fifth, the
        // ninth and so on.
        ad->showOnFirstStart = false;
    }
}

}  // namespace qv
