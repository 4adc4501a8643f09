#include "platform/log.h"

#include <cstdio>

namespace qv::Log {

namespace {
bool gDebug = false;
}

void SetDebugEnabled(bool enabled) { gDebug = enabled; }
bool DebugEnabled() { return gDebug; }

void Write(const char* level, const std::string& line) { std::fprintf(stderr, "qvbubbles %s: %s\n", level, line.c_str()); }

}  // namespace qv::Log
