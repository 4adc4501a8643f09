/*
 * Routes events to one process-wide back end. An event goes to the log the caller passes, or else
 * to a shared forwarder that reads the installed pointer at every event, so a reference obtained
 * from Log() stays usable when the service is replaced or removed.
 */
#include "platform/analytics.h"

namespace qv {

namespace {

// Not owned: whoever installs a service has to uninstall it before destroying it.
IAnalyticsService* gService = nullptr;

class ForwardingLog final : public IAnalyticsLog {
public:
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        if (gService) gService->LogEvent(name, parameters);
    }
};

}  // namespace

std::string_view ToString(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available:
            return "Available";
        case AnalyticsDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case AnalyticsDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case AnalyticsDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "UnavailableOther";
}

namespace Analytics {

void SetService(IAnalyticsService* service) {
    gService = service;
}

IAnalyticsService* Service() {
    return gService;
}

IAnalyticsLog& Log() {
    static ForwardingLog log;
    return log;
}

void LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Log().LogEvent(name, parameters);
}

void LogEvent(IAnalyticsLog* log, const std::string& name, const AnalyticsParameters& parameters) {
    (log ? *log : Log()).LogEvent(name, parameters);
}

}  // namespace Analytics

}  // namespace qv
