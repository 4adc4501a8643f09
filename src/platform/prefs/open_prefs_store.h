#pragma once
// Opens the game's preference store in its data folder: creates the folder and prefs.sqlite3,
// moves a damaged file aside and starts fresh, and falls back to a store in memory (CanSave()
// false, holding what was saved there if it can still be read) when nothing can be saved there.
// Reports each of these once in the log; never throws.

#include <memory>
#include <string>

#include "platform/prefs.h"

namespace qv {

inline constexpr const char* kPrefsFileName = "prefs.sqlite3";

std::unique_ptr<PrefsStore> OpenPrefsStore(const std::string& dataDir);

}  // namespace qv
