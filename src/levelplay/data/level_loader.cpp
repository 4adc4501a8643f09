#include "levelplay/data/level_loader.h"

namespace qv {

CatalogResult ParseCatalog(const std::string&, const std::string& fileName) {
    return CatalogResult::Fail(fileName + ": not implemented yet");
}
CatalogResult LoadCatalogFile(const std::string& path) {
    return ParseCatalog("", path);
}
LevelResult ParseLevel(const std::string&, const std::string& fileName, GameObjectsSet&) {
    return LevelResult::Fail(fileName + ": not implemented yet");
}
LevelResult LoadLevelFile(const std::string& path, GameObjectsSet& catalog) {
    return ParseLevel("", path, catalog);
}
LevelListResult ParseLevelList(const std::string&, const std::string& fileName,
                               std::shared_ptr<GameObjectsSet>) {
    return LevelListResult::Fail(fileName + ": not implemented yet");
}
LevelListResult LoadLevelListFile(const std::string& path, std::shared_ptr<GameObjectsSet> catalog) {
    return ParseLevelList("", path, catalog);
}
LoadResult<std::vector<std::string>> ReadLevelListNames(const std::string& path) {
    return LoadResult<std::vector<std::string>>::Fail(path + ": not implemented yet");
}
bool LooksLikeLevelList(const std::string&) {
    return false;
}
LoadResult<std::string> ReadTextFile(const std::string& path) {
    return LoadResult<std::string>::Fail(path + ": not implemented yet");
}

}  // namespace qv
