// Simulator scripts are written by hand: any text gives actions or one message, never a crash,
// and every action read stays inside the limits the driver relies on.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/sim/sim_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = qv::ParseSimScript(text, "fuzz.json");
    if (!parsed) {
        if (parsed.error().rfind("fuzz.json", 0) != 0) std::abort();
        return 0;
    }
    for (const auto& a : parsed.value()) {
        if (!std::isfinite(a.value) || !std::isfinite(a.point.x) || !std::isfinite(a.point.y)) std::abort();
        if (a.kind == qv::SimAction::Kind::Wait && a.value < 0.0f) std::abort();
        if (a.kind == qv::SimAction::Kind::Touch && a.path.empty()) std::abort();
        if (a.row < 0 || a.column < 0) std::abort();
    }
    return 0;
}
