/*
 * Reads the advertising and analytics flags into options, then installs the matching services for
 * one session. The constructor registers analytics globally when it has somewhere to write, then
 * sets up the outside services; the destructor takes the analytics registration back.
 */
#include "app/services_session.h"

#include <cstdio>

#include "app/flags.h"
#include "platform/analytics_local.h"
#include "platform/runtime.h"
#include "presentation/services/services_setup.h"
#include "progression/timers/stamp_text.h"

namespace qv {

bool ParseServiceFlags(const Flags& flags, ServicesOptions& out, std::string& error) {
    const std::string ads = flags.Get("--ads", "local");
    if (!ParseLocalAdsMode(ads, out.ads)) {
        error = "flag --ads needs local, off or fail-once, not '" + ads + "'";
        return false;
    }
    // Giving --ads at all counts, even with its default value local; the constructor then turns
    // interstitialsByChoice off.
    out.everyAdKind = flags.Has("--ads");
    const std::string analytics = flags.Get("--analytics", "file");
    if (analytics == "file")
        out.analytics = AnalyticsTarget::File;
    else if (analytics == "stdout")
        out.analytics = AnalyticsTarget::Stdout;
    else if (analytics == "off")
        out.analytics = AnalyticsTarget::Off;
    else {
        error = "flag --analytics needs file, stdout or off, not '" + analytics + "'";
        return false;
    }
    return true;
}

SessionServices::SessionServices(Runtime& rt, const ServicesOptions& options, const std::string& dataDir) {
    LocalAnalytics::Sink sink;
    if (options.analytics == AnalyticsTarget::Stdout) {
        sink = AnalyticsToStdout();
    } else if (options.analytics == AnalyticsTarget::File) {
        std::string error;
        sink = OpenAnalyticsFile(dataDir + "/" + kAnalyticsFileName, error);
        // The game plays on without its analytics.
        if (!sink) std::fprintf(stderr, "qvbubbles: %s\n", error.c_str());
    }
    // The sink is empty when analytics is off or its file failed to open, and then no service is
    // registered.
    if (sink) {
        // The time stamp callback keeps this pointer, so the runtime must outlive the analytics
        // object.
        Runtime* runtime = &rt;
        analytics_ = std::make_unique<LocalAnalytics>(
            std::move(sink), [runtime] { return FormatStamp(runtime->Clock().Now()); });
        Analytics::SetService(analytics_.get());
    }
    OutsideServicesSettings settings;
    settings.ads.mode = options.ads;
    settings.interstitialsByChoice = !options.everyAdKind;
    InstallOutsideServices(rt, settings);
}

SessionServices::~SessionServices() {
    // Unregisters only its own service, leaving one set later by other code in place. This runs
    // before analytics_ is freed, so the global pointer doesn't dangle.
    if (analytics_ && Analytics::Service() == analytics_.get()) Analytics::SetService(nullptr);
}

}  // namespace qv
