#pragma once
// Opens a web address in the player's browser. The window back end installs the real opener; until
// one is installed (headless runs, tests) an address is only remembered, so a test can read what a
// button asked for. Every opened address is remembered either way. An empty address does nothing.

#include <functional>
#include <string>

namespace qv {

// Returns false when the address could not be handed to the system.
using UrlOpener = std::function<bool(const std::string& url)>;

// False for an empty address or when the opener refused it.
bool OpenUrl(const std::string& url);
// The last address given to OpenUrl (empty when none was).
const std::string& LastOpenedUrl();
void ClearLastOpenedUrl();

// Null goes back to remembering only.
void SetUrlOpener(UrlOpener opener);

}  // namespace qv
