#include "platform/analytics_local.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

namespace qv {

std::string AnalyticsEventJson(const std::string& time, const std::string& name,
                               const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        if (value.IsInteger()) {
            params[key] = value.Integer();
        } else {
            params[key] = value.Text();
        }
    }
    nlohmann::ordered_json line = {{"time", time}, {"name", name}, {"parameters", params}};
    // Texts from outside (a typed player name) may hold broken UTF-8; replace, never throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

LocalAnalytics::LocalAnalytics(Sink sink, std::function<std::string()> now)
    : sink_(std::move(sink)), now_(std::move(now)) {}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    if (sink_) sink_(AnalyticsEventJson(now_ ? now_() : std::string(), name, parameters));
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done) {
    if (done) done(AnalyticsDependencyStatus::Available);
}

LocalAnalytics::Sink OpenAnalyticsFile(const std::string& path, std::string& error) {
    std::FILE* raw = std::fopen(path.c_str(), "ab");
    if (!raw) {
        error = "cannot open " + path + " for analytics: " + std::strerror(errno);
        return nullptr;
    }
    std::shared_ptr<std::FILE> file(raw, [](std::FILE* f) { std::fclose(f); });
    return [file](const std::string& line) {
        std::fputs(line.c_str(), file.get());
        std::fputc('\n', file.get());
        std::fflush(file.get());
    };
}

LocalAnalytics::Sink AnalyticsToStdout() {
    return [](const std::string& line) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
}

}  // namespace qv
