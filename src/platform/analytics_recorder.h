#pragma once
// An analytics back end that keeps the events in memory (the simulator's report, tests).

#include <string>
#include <vector>

#include "platform/analytics.h"

namespace qv {

struct AnalyticsEventRecord {
    std::string name;
    AnalyticsParameters parameters;
    bool operator==(const AnalyticsEventRecord&) const = default;
};

class AnalyticsRecorder final : public IAnalyticsService {
public:
    std::vector<AnalyticsEventRecord> events;

    void LogEvent(const std::string& name, const Parameters& parameters) override {
        events.push_back({name, parameters});
    }
    void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done) override {
        if (done) done(AnalyticsDependencyStatus::Available);
    }
};

// Installs a recorder as the program's back end for as long as it lives, then puts back the old one.
class ScopedAnalyticsRecorder {
public:
    ScopedAnalyticsRecorder() : previous_(Analytics::Service()) { Analytics::SetService(&recorder); }
    ~ScopedAnalyticsRecorder() { Analytics::SetService(previous_); }
    ScopedAnalyticsRecorder(const ScopedAnalyticsRecorder&) = delete;
    ScopedAnalyticsRecorder& operator=(const ScopedAnalyticsRecorder&) = delete;

    AnalyticsRecorder recorder;
    std::vector<AnalyticsEventRecord>& Events() { return recorder.events; }

private:
    IAnalyticsService* previous_;
};

}  // namespace qv
