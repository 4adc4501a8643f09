#pragma once
// Our own analytics back end: each event becomes one JSON line {"time", "name", "parameters"} handed
// to a sink (a file in the data folder, standard output). Whole-number parameters stay numbers.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/analytics.h"

namespace qv {

// One event as a JSON line (no line break).
std::string AnalyticsEventJson(const std::string& time, const std::string& name,
                               const AnalyticsParameters& parameters);

class LocalAnalytics final : public IAnalyticsService {
public:
    using Sink = std::function<void(const std::string& line)>;
    // now gives the time text of an event; unset writes an empty time.
    LocalAnalytics(Sink sink, std::function<std::string()> now);

    void LogEvent(const std::string& name, const Parameters& parameters) override;
    // Nothing to fetch: everything is here.
    void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done) override;

private:
    Sink sink_;
    std::function<std::string()> now_;
};

// Appends lines to path, each written out before the call returns. Null with error set when the
// file cannot be opened.
LocalAnalytics::Sink OpenAnalyticsFile(const std::string& path, std::string& error);
LocalAnalytics::Sink AnalyticsToStdout();

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

}  // namespace qv
