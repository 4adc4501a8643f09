/*
 * Passes addresses to one process-wide opener and keeps the latest.
 */
#include "platform/open_url.h"

#include "platform/log.h"

namespace qv {
namespace {

struct UrlState {
    UrlOpener opener;
    std::string last;
};

// Built on first use, so it is ready however early a caller runs.
UrlState& State() {
    static UrlState state;
    return state;
}

}  // namespace

bool OpenUrl(const std::string& url) {
    if (url.empty()) return false;
    UrlState& s = State();
    // Stored before the opener runs, so a refused address is remembered too.
    s.last = url;
    if (!s.opener) {
        Log::Debug("open address (not opened here): ", url);
        return true;
    }
    if (s.opener(url)) return true;
    Log::Warn("could not open the address ", url);
    return false;
}

const std::string& LastOpenedUrl() {
    return State().last;
}

void ClearLastOpenedUrl() {
    State().last.clear();
}

void SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

}  // namespace qv
