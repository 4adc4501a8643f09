/*
 * Returns the first non-empty choice, from the flag down to a path relative to the working
 * directory, without creating or checking it.
 */
#include "platform/data_dir.h"

#include <cstdlib>

namespace qv {

namespace {
// Unset and empty variables both give an empty string, so either falls through to the next choice.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::string ResolveDataDir(const std::string& flagValue) {
    if (!flagValue.empty()) return flagValue;
    if (auto v = Env("QVBUBBLES_DATA_DIR"); !v.empty()) return v;
    if (auto v = Env("XDG_DATA_HOME"); !v.empty()) return v + "/qvbubbles";
    if (auto v = Env("HOME"); !v.empty()) return v + "/.local/share/qvbubbles";
    return ".qvbubbles";
}

}  // namespace qv
