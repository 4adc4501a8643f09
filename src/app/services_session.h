#pragma once
// The outside services of one game session, chosen by the --ads and --analytics flags: our own
// advertising network (or none, or one whose first loads fail), and analytics written as JSON
// lines to the data folder, to standard output, or nowhere.

#include <memory>
#include <string>

#include "presentation/services/local_ads_provider.h"

namespace qv {

class Flags;
class IAnalyticsService;
class Runtime;

enum class AnalyticsTarget { File, Stdout, Off };

struct ServicesOptions {
    LocalAdsMode ads = LocalAdsMode::Local;
    // --ads named on the command line: every kind of advertisement runs (tests of the ad paths),
    // interstitials too, whatever the player chose in the settings.
    bool everyAdKind = false;
    AnalyticsTarget analytics = AnalyticsTarget::File;
};

// Reads --ads and --analytics; false with one line naming the bad value.
bool ParseServiceFlags(const Flags& flags, ServicesOptions& out, std::string& error);

// Installs the analytics back end at once and the services' object into rt; undoes the
// installation of the back end when it goes. Create it after the runtime and before the first scene.
class SessionServices {
public:
    SessionServices(Runtime& rt, const ServicesOptions& options, const std::string& dataDir);
    ~SessionServices();
    SessionServices(const SessionServices&) = delete;
    SessionServices& operator=(const SessionServices&) = delete;

private:
    std::unique_ptr<IAnalyticsService> analytics_;
};

}  // namespace qv
