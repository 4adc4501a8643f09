#include "platform/log.h"

#include <cstdio>

namespace qv::Log {

namespace {
bool gDebug = false;
}

void SetDebugEnabled(bool enabled) { gDebug = enabled; }
bool DebugEnabled() { return gDebug; }

std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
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

}  // namespace qv::Log
