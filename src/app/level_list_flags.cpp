/*
 * Takes the path of the catalog and of the level list from its flag or else from the default
 * content folder, and loads the catalog first because the list loader needs it.
 */
#include "app/level_list_flags.h"

#include "app/flags.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"

namespace qv {

std::shared_ptr<GameConstructSet> LoadLevelListFromFlags(const Flags& flags, std::string& error) {
    const std::string content = DefaultContentDir();
    // The content folder matters only while at least one path has to come from it.
    if ((!flags.Has("--catalog") || !flags.Has("--levels")) && content.empty()) {
        error = "no content/catalog.json found; pass --catalog and --levels";
        return nullptr;
    }
    auto catalog = LoadCatalogFile(flags.Get("--catalog", content + "/catalog.json"));
    if (!catalog) {
        error = catalog.error();
        return nullptr;
    }
    auto list = LoadLevelListFile(flags.Get("--levels", content + "/levels.json"), catalog.value());
    if (!list) {
        error = list.error();
        return nullptr;
    }
    return list.value();
}

}  // namespace qv
