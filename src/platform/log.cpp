/*
 * Formats numbers for log lines and writes finished lines to standard error. Write does the
 * escaping itself, so callers pass raw text; escaping it beforehand would double the backslashes.
 */
#include "platform/log.h"

#include <cstdio>

namespace qv::Log {

namespace {
bool gDebug = false;

// The text must stay under 64 characters, because snprintf returns the length it wanted, not the
// length it stored. The longest long long takes 20.
template <class... A>
std::string Format(const char* format, A... values) {
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, format, values...);
    return std::string(buffer, n < 0 ? 0 : static_cast<std::size_t>(n));
}
}  // namespace

void SetDebugEnabled(bool enabled) {
    gDebug = enabled;
}
bool DebugEnabled() {
    return gDebug;
}

std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Unsigned, so UTF-8 bytes from 0x80 up cannot turn negative and pass the c < 0x20 test.
    for (unsigned char c : text) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    out += "\\x";
                    // High half first: 0x1b gives 1 and then 11, written as \x1b.
                    out += "0123456789abcdef"[c >> 4];
                    out += "0123456789abcdef"[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

void Write(const char* level, const std::string& line) {
    std::fprintf(stderr, "qvbubbles %s: %s\n", level, Escaped(line).c_str());
}

Line& Line::operator<<(long long n) {
    return *this << Format("%lld", n);
}
Line& Line::operator<<(unsigned long long n) {
    return *this << Format("%llu", n);
}
// A stream's default: six significant digits, exponent only where needed.
Line& Line::operator<<(double x) {
    return *this << Format("%g", x);
}
Line& Line::operator<<(const void* p) {
    return *this << Format("%p", p);
}

}  // namespace qv::Log
