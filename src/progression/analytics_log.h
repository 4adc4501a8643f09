#pragma once
// Where progression reports its analytics events (named events with text parameters).

#include <string>
#include <utility>
#include <vector>

namespace qv {

class IAnalyticsLog {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    virtual ~IAnalyticsLog() = default;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace qv
