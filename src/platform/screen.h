#pragma once
// The drawable area in pixels; back ends keep it current (the letterboxed game area).

namespace qv {

struct Screen {
    int width = 540;
    int height = 960;
    float dpi = 96.0f;
};

}  // namespace qv
