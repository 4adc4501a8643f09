/*
 * Reads one output path and an optional size from the arguments, paints the icon at that size in
 * memory and writes it as a PNG. Bad arguments end with status 2 before anything is painted, a
 * failed write ends with 1, and success prints the path and ends with 0.
 */
#include "app/icon_command.h"

#include <charconv>
#include <iostream>

#include "art/icon_art.h"
#include "platform/png_file.h"

namespace qv {

namespace {

constexpr const char* kUsage = "usage: qvbubbles icon FILE.png [--size 16..1024]";

int Fail(const std::string& message) {
    std::cerr << "qvbubbles icon: " << message << '\n';
    return 2;
}

}  // namespace

int RunIconCommand(const std::vector<std::string>& args) {
    std::string file;
    int size = art::kIconSize;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--size") {
            if (i + 1 >= args.size()) return Fail(std::string("--size needs a number (") + kUsage + ")");
            const std::string& v = args[++i];
            // The number must use up the whole text: 64px stops at the p and is refused. A value
            // too large for an int comes back as an error in ec.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
            if (ec != std::errc() || end != v.data() + v.size() || size < 16 || size > 1024)
                return Fail("--size must be a whole number from 16 to 1024, not '" + v + "'");
        } else if (a.size() > 1 && a[0] == '-') {
            return Fail("unknown flag '" + a + "' (" + kUsage + ")");
        } else if (!file.empty()) {
            return Fail(std::string("one file only (") + kUsage + ")");
        } else {
            file = a;
        }
    }
    if (file.empty()) return Fail(std::string("no file named (") + kUsage + ")");
    SpritePtr icon = art::PaintIcon(size);
    std::string error;
    if (!WritePngFile(file, icon->width, icon->height, icon->pixels, error)) {
        std::cerr << "qvbubbles icon: " << error << '\n';
        return 1;
    }
    std::cout << "icon: " << file << " (" << size << "x" << size << ")\n";
    return 0;
}

}  // namespace qv
