#include "presentation/services/firebase_app.h"

#include <string>

#include "platform/analytics.h"
#include "platform/log.h"

namespace qv {

void FirebaseApp::Awake() {
    IAnalyticsService* s = service ? service : Analytics::Service();
    if (!s) return;
    // The continuation may run on another thread: it only writes a line.
    s->CheckAndFixDependencies([](AnalyticsDependencyStatus status) {
        if (status != AnalyticsDependencyStatus::Available)
            Log::Error("Could not resolve all Firebase dependencies: ", std::string(ToString(status)));
    });
}

}  // namespace qv
