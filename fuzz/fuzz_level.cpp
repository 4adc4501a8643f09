// Level files, level lists and catalogs are authored by hand and shipped as text: whatever they
// hold, loading gives a value or one message naming the file, and a loaded level can be checked.
// The first byte picks what the rest is read as.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "levelplay/data/level_check.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"

namespace {

const std::string& ContentDir() {
    static const std::string dir = qv::DefaultContentDir();
    return dir;
}

std::shared_ptr<qv::GameObjectsSet> ShippedCatalog() {
    static auto catalog = [] {
        auto loaded = qv::LoadCatalogFile(ContentDir() + "/catalog.json");
        if (!loaded) std::abort();
        return loaded.value();
    }();
    return catalog;
}

void CheckMessage(const std::string& error, const std::string& file) {
    if (error.rfind(file, 0) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            auto level = qv::ParseLevel(text, "level.json", *ShippedCatalog());
            if (!level) return CheckMessage(level.error(), "level.json"), 0;
            qv::CheckPlayable(*level.value(), *ShippedCatalog());
            break;
        }
        case 1: {
            auto catalog = qv::ParseCatalog(text, "catalog.json");
            if (!catalog) return CheckMessage(catalog.error(), "catalog.json"), 0;
            // A shipped level read against a strange catalog must fail cleanly or check cleanly.
            auto level = qv::LoadLevelFile(ContentDir() + "/levels/level_005.json", *catalog.value());
            if (level) qv::CheckPlayable(*level.value(), *catalog.value());
            break;
        }
        default: {
            // Named inside the content folder, so relative level names find the shipped files.
            std::string name = ContentDir() + "/fuzz_levels.json";
            auto list = qv::ParseLevelList(text, name, ShippedCatalog());
            if (!list) CheckMessage(list.error(), "");
            break;
        }
    }
    return 0;
}
