#pragma once
// Writing level files and the level list in the format the loader reads (docs/levels.md). A save
// goes through the loader and the playability check before it touches the disk, and replaces the
// file in one step, so a refused or interrupted save leaves the old file as it was.

#include <string>
#include <vector>

#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"

namespace qv {

// The level as JSON: sizes, background, mission, then one cell record per line in row and column
// order. `fileName` decides whether the level's name needs storing (the loader defaults it to the
// file's stem).
std::string LevelToJsonText(const LevelConstructSet& level, const std::string& fileName);

// A level list naming these files (relative to the list's folder), with the list's settings.
std::string LevelListToJsonText(const std::vector<std::string>& entries, bool unLimited);

// Writes a temporary file beside `path` and renames it over `path`. Empty on success, else one
// message naming the file.
std::string WriteFileAtomically(const std::string& path, const std::string& text);

// Saves the level to `path` when the loader reads the text back and the level is playable;
// otherwise returns every reason and leaves the file untouched. Empty when saved.
std::vector<std::string> SaveLevelFile(const std::string& path, const LevelConstructSet& level,
                                       GameObjectsSet& catalog);

}  // namespace qv
