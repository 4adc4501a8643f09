/*
 * Maps the render path enum to and from lower-case words; matching is exact, so "GPU" gives
 * nullopt.
 */
#include "platform/render_path.h"

namespace qv {

std::optional<RenderPath> ParseRenderPath(std::string_view name) {
    if (name == "auto") return RenderPath::Auto;
    if (name == "software") return RenderPath::Software;
    if (name == "gpu") return RenderPath::Gpu;
    return std::nullopt;
}

std::string_view RenderPathName(RenderPath path) {
    switch (path) {
        case RenderPath::Auto:
            return "auto";
        case RenderPath::Software:
            return "software";
        case RenderPath::Gpu:
            return "gpu";
    }
    // Reached by a value outside the enumerators, such as one made by a cast.
    return "auto";
}

}  // namespace qv
