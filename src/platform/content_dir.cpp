/*
 * Picks the first content directory that qualifies: a non-empty environment value is returned
 * unchecked, while the later candidates count only if they hold a regular catalog.json.
 */
#include "platform/content_dir.h"

#include <cstdlib>
#include <filesystem>

namespace qv {

namespace {
bool HasCatalog(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "catalog.json", ec);
}
}  // namespace

std::string DefaultContentDir() {
    if (const char* env = std::getenv("QVBUBBLES_CONTENT_DIR"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto bin = exe.parent_path();
        // With the binary in /opt/bin the first candidate is /opt/bin/../share/qvbubbles/content,
        // which is returned normalised as /opt/share/qvbubbles/content.
        for (auto dir : {bin / ".." / "share" / "qvbubbles" / "content", bin / "content"}) {
            if (HasCatalog(dir)) return dir.lexically_normal().string();
        }
    }
#ifdef QV_SOURCE_CONTENT
    if (HasCatalog(QV_SOURCE_CONTENT)) return QV_SOURCE_CONTENT;
#endif
    return "";
}

}  // namespace qv
