#pragma once
// Analytics: named events with a few text or whole-number parameters, sent to the back end the
// program installed. Game code sends through Analytics::LogEvent (or a component's IAnalyticsLog
// pointer, for tests that record); with no back end installed an event is dropped.

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// A parameter's value: text, or a 64-bit whole number. It reads as text where text is expected, so
// recorders can print it without caring which it is.
class AnalyticsValue {
public:
    AnalyticsValue(const char* text) : text_(text ? text : "") {}
    AnalyticsValue(std::string text) : text_(std::move(text)) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) AnalyticsValue(T number)
        : text_(std::to_string(number)), number_(static_cast<std::int64_t>(number)), isInteger_(true) {}

    bool IsInteger() const { return isInteger_; }
    std::int64_t Integer() const { return number_; }
    // The text, or the number in decimal.
    const std::string& Text() const { return text_; }
    operator const std::string&() const { return text_; }

    friend bool operator==(const AnalyticsValue& a, const AnalyticsValue& b) {
        return a.isInteger_ == b.isInteger_ && a.text_ == b.text_;
    }
    friend std::string operator+(const std::string& s, const AnalyticsValue& v) { return s + v.text_; }
    friend std::string operator+(const char* s, const AnalyticsValue& v) { return s + v.text_; }

private:
    std::string text_;
    std::int64_t number_ = 0;
    bool isInteger_ = false;
};

using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Where events go.
class IAnalyticsLog {
public:
    using Parameters = AnalyticsParameters;
    virtual ~IAnalyticsLog() = default;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

enum class AnalyticsDependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
std::string_view ToString(AnalyticsDependencyStatus status);

// An analytics back end: events, and the start-up check that everything it needs is in place.
class IAnalyticsService : public IAnalyticsLog {
public:
    // The continuation may run later, on any thread; it must only log.
    virtual void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done) = 0;
};

// The back end's own names for the level events and their parameters.
namespace AnalyticsStandard {
inline constexpr const char* kEventLevelStart = "level_start";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kParameterLevel = "level";
inline constexpr const char* kParameterLevelName = "level_name";
}  // namespace AnalyticsStandard

namespace Analytics {
// The program's back end (not owned); null drops every event.
void SetService(IAnalyticsService* service);
IAnalyticsService* Service();
// Always usable: forwards to the installed back end at the time of each event.
IAnalyticsLog& Log();
void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
// Sends to log when given, else to the installed back end.
void LogEvent(IAnalyticsLog* log, const std::string& name, const AnalyticsParameters& parameters);
}  // namespace Analytics

}  // namespace qv
