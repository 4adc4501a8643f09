/*
 * Hands each button's stored address to OpenUrl on Click, through one helper that skips an empty
 * address.
 */
#include "presentation/effects/address_buttons.h"

#include "platform/open_url.h"

namespace qv {

namespace {
void Open(const std::string& url) {
    if (!url.empty()) OpenUrl(url);
}
}  // namespace

void OpenURLButton::Click() {
    Open(URL);
}

void RateUsButton::Click() {
    Open(ANDROID_RATE_URL);
}

void SupportButton::Click() {
    Open(SUPPORT_URL);
}

}  // namespace qv
