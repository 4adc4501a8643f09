// The order of the source folders, as docs/architecture.md draws it: a file includes headers of
// its own layer and of the layers below, never of one above. A lower layer that must reach a
// higher one owns an interface that the higher one implements (or a setting the scene fills).
// Only the platform's .cpp files include SDL, Box2D or SQLite.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

// Lowest first. A folder of src/ (or the program's tools/) belongs to the layer that names it.
const std::vector<std::vector<std::string>> kLayers = {
    {"platform", "precompiled.h"},
    {"toolkit"},  // tweens, touch input, geometry, game-clock countdowns
    {"art"},
    {"levelplay"},
    {"shooting"},
    {"progression"},
    {"presentation"},
    {"scenes"},
    {"app", "tools", "main.cpp", "web_main.cpp"},
};

int LayerOf(const std::string& folder) {
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        const auto& names = kLayers[i];
        if (std::find(names.begin(), names.end(), folder) != names.end()) return static_cast<int>(i);
    }
    return -1;
}

struct SourceFile {
    fs::path path;
    std::string folder;  // first part of the path below src/ (or "tools")
};

std::vector<SourceFile> GameSources() {
    const fs::path root = QV_SOURCE_ROOT;
    std::vector<SourceFile> out;
    for (const fs::path& top : {root / "src", root / "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const fs::path rel = fs::relative(entry.path(), top == root / "src" ? top : root);
            out.push_back({entry.path(), rel.begin()->string()});
        }
    }
    return out;
}

std::string Where(const SourceFile& f, int line) {
    return fs::relative(f.path, QV_SOURCE_ROOT).string() + ":" + std::to_string(line);
}

std::string Lines(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& s : faults) all += s + "\n";
    return all;
}

TEST(LayerOrder, EveryFolderIsPlacedAndNoIncludeReachesALayerAbove) {
    const std::regex quoted(R"(^\s*#\s*include\s+"([a-z_]+)/)");
    std::vector<std::string> faults;
    const auto sources = GameSources();
    ASSERT_GT(sources.size(), 100u) << "the source tree was not found at " << QV_SOURCE_ROOT;
    for (const SourceFile& f : sources) {
        const int own = LayerOf(f.folder);
        if (own < 0) {
            faults.push_back(Where(f, 1) + ": folder '" + f.folder + "' is in no layer");
            continue;
        }
        std::ifstream in(f.path);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch m;
            if (!std::regex_search(text, m, quoted)) continue;
            const int target = LayerOf(m[1].str());
            // Includes of other roots ("tests/...", "nlohmann/...") are not layers of the game.
            if (target > own)
                faults.push_back(Where(f, line) + ": " + f.folder + " includes " + m[1].str() +
                                 ", a layer above it");
        }
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(LayerOrder, OnlyThePlatformsSourcesIncludeSdlBox2dOrSqlite) {
    const std::regex outside(R"(^\s*#\s*include\s+<(SDL|box2d/|sqlite3))");
    std::vector<std::string> faults;
    for (const SourceFile& f : GameSources()) {
        if (f.folder == "platform" && f.path.extension() == ".cpp") continue;
        std::ifstream in(f.path);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            if (std::regex_search(text, outside)) faults.push_back(Where(f, line) + ": " + text);
        }
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

}  // namespace
}  // namespace qv
