#pragma once
// Our own analytics back end: each event becomes one JSON line {"time", "name", "parameters"} handed
// to a sink (a file in the data folder, standard output). Whole-number parameters stay numbers.

#include <cstdint>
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

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";
// The file's size at which it becomes path + ".1" (replacing the older one) and a fresh one starts,
// so a long-played game keeps at most about twice this much.
inline constexpr std::uint64_t kAnalyticsRotateBytes = 1024 * 1024;

// Appends lines to path, each written out before the call returns, rotating at rotateBytes. A
// symbolic link or anything but a plain file in its place is refused: null with error set, as
// when the file cannot be opened.
LocalAnalytics::Sink OpenAnalyticsFile(const std::string& path, std::string& error,
                                       std::uint64_t rotateBytes = kAnalyticsRotateBytes);
LocalAnalytics::Sink AnalyticsToStdout();

}  // namespace qv
