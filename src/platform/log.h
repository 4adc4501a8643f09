#pragma once
// Diagnostic log. Debug lines are off unless enabled (--log); information (a few lines a run, such
// as how frames are drawn), warnings and errors always go to standard error. Never pass a secret
// (a token) to any of these. Each message is one line: control characters in it (from a stored
// name, say) are written as escapes, so a text can neither forge a line of its own nor send
// commands to the terminal.

#include <sstream>
#include <string>

namespace qv::Log {

void SetDebugEnabled(bool enabled);
bool DebugEnabled();
void Write(const char* level, const std::string& line);
// The text with control characters and the backslash as C escapes (\n, \x1b, \\); other bytes,
// UTF-8 included, as they are.
std::string Escaped(const std::string& text);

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
void Info(const A&... parts) {
    Write("info", Concat(parts...));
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
