#pragma once
// Diagnostic log. Debug lines are off unless enabled (--log); warnings and errors always go to
// standard error. Never pass a secret (a token) to any of these.

#include <sstream>
#include <string>

namespace qv::Log {

void SetDebugEnabled(bool enabled);
bool DebugEnabled();
void Write(const char* level, const std::string& line);

template <class... A>
std::string Concat(const A&... parts) {
    std::ostringstream s;
    (s << ... << parts);
    return s.str();
}

template <class... A>
void Debug(const A&... parts) {
    if (DebugEnabled()) Write("debug", Concat(parts...));
}
template <class... A>
void Warn(const A&... parts) {
    Write("warning", Concat(parts...));
}
template <class... A>
void Error(const A&... parts) {
    Write("error", Concat(parts...));
}

}  // namespace qv::Log
