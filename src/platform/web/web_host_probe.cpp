#include <emscripten.h>

#include "platform/host_probe.h"

namespace qv {

namespace {
std::function<std::string()>& Probe() {
    static std::function<std::string()> probe;
    return probe;
}
}  // namespace

void SetHostProbe(std::function<std::string()> probe) {
    Probe() = std::move(probe);
}

}  // namespace qv

// The page calls this as Module.ccall('qv_probe', 'string'); the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qv_probe() {
    static std::string last;
    last = qv::Probe() ? qv::Probe()() : std::string("{}");
    return last.c_str();
}
