/*
 * Brackets the component's life with analytics events whose parameters are fixed texts, so they
 * carry no real level number.
 */
#include "presentation/services/level_button_behavior.h"

#include "platform/analytics.h"

namespace qv {

void LevelButtonBehavior::Start() {
    Analytics::LogEvent(analytics, "testEvent", {{"type", "Logovano"}});
    Analytics::LogEvent(
        analytics, AnalyticsStandard::kEventLevelStart,
        {{AnalyticsStandard::kParameterLevel, "Start1"}, {AnalyticsStandard::kParameterLevelName, "Start2"}});
}

// Start sends the level start, so the check below keeps a level end from being sent without one.
void LevelButtonBehavior::OnDestroy() {
    // Only what started reports its end.
    if (!Started()) return;
    Analytics::LogEvent(analytics, AnalyticsStandard::kEventLevelEnd,
                        {{AnalyticsStandard::kParameterLevel, "destroy1"},
                         {AnalyticsStandard::kParameterLevelName, "Destroy2"}});
}

}  // namespace qv
