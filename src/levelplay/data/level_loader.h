#pragma once
// Reading the authored data: the catalog, single levels and the level list, all JSON files that
// use the records' field names as keys (docs/levels.md gives the formats). Every fault gives one
// message "<file>: <json path>: <fault>" and no value.

#include <memory>
#include <string>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/load_result.h"

namespace qv {

// Sizes beyond these are taken as broken data rather than levels.
inline constexpr int kMaxVertSize = 200;
inline constexpr int kMaxHorSize = 40;
inline constexpr int kMaxObjectsPerCell = 4;
inline constexpr int kMaxHits = 100;
inline constexpr int kMaxMissionValue = 100000;  // moves, seconds and target counts

using CatalogResult = LoadResult<std::shared_ptr<GameObjectsSet>>;
using LevelResult = LoadResult<std::shared_ptr<LevelConstructSet>>;
using LevelListResult = LoadResult<std::shared_ptr<GameConstructSet>>;

// `fileName` only names the source in messages. Catalogs come back numbered.
CatalogResult ParseCatalog(const std::string& text, const std::string& fileName);
CatalogResult LoadCatalogFile(const std::string& path);

// Object ids and the target id are checked against `catalog`.
LevelResult ParseLevel(const std::string& text, const std::string& fileName, GameObjectsSet& catalog);
LevelResult LoadLevelFile(const std::string& path, GameObjectsSet& catalog);

// The level list names level files relative to its own folder.
LevelListResult ParseLevelList(const std::string& text, const std::string& fileName,
                               std::shared_ptr<GameObjectsSet> catalog);
LevelListResult LoadLevelListFile(const std::string& path, std::shared_ptr<GameObjectsSet> catalog);

// Level file names of a list file, resolved against its folder (for tools that check each one).
LoadResult<std::vector<std::string>> ReadLevelListNames(const std::string& path);

// True when the text is a level list (an object with a "levels" key) rather than a level.
bool LooksLikeLevelList(const std::string& text);

// Whole file as text, or an error naming the file.
LoadResult<std::string> ReadTextFile(const std::string& path);

}  // namespace qv
