// Reading level files and the level list.

#include "levelplay/data/level_loader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "levelplay/data/json_fields.h"

namespace qv {

using namespace data_json;

namespace {

// This is 16,777,216 bytes, and a file of exactly that size still passes. The message in
// ReadTextFile spells out 16 MiB, so both change together.
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

// Reads one entry of a cell's gridObjects. The path is the JSON position of j, built up by the
// callers so that a fault names the exact element.
GridObjectState ReadState(const Json& j, const std::string& path, const GameObjectsSet& catalog) {
    ExpectObject(j, path);
    CheckKeys(j, path, {"id", "hits"});
    GridObjectState s;
    std::string idPath = Child(path, "id");
    s.id = ReadInt(Require(j, path, "id"), idPath, INT32_MIN, INT32_MAX);
    // Cells hold bubbles and overlays only; a booster or target id would place nothing.
    if (!catalog.GetObject(s.id)) Fail(idPath, "unknown id " + std::to_string(s.id));
    OptInt(j, path, "hits", s.hits, 0, kMaxHits);
    return s;
}

GCellObects ReadCell(const Json& j, const std::string& path, const GameObjectsSet& catalog) {
    ExpectObject(j, path);
    CheckKeys(j, path, {"row", "column", "gridObjects"});
    GCellObects c;
    // Rows and columns outside the grid are kept: the grid skips such records.
    c.row = ReadInt(Require(j, path, "row"), Child(path, "row"), 0, kMaxVertSize);
    c.column = ReadInt(Require(j, path, "column"), Child(path, "column"), 0, kMaxHorSize);
    if (!Has(j, "gridObjects")) return c;  // a record without objects places nothing
    std::string listPath = Child(path, "gridObjects");
    auto& list = j.at("gridObjects");
    ExpectArray(list, listPath);
    // Checked before the loop, so an oversized list is refused before its entries are read;
    // exactly kMaxObjectsPerCell objects are allowed.
    if (list.size() > static_cast<std::size_t>(kMaxObjectsPerCell)) {
        Fail(listPath, "more than " + std::to_string(kMaxObjectsPerCell) + " objects in one cell");
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        c.gridObjects.push_back(ReadState(list[i], Index(listPath, i), catalog));
    return c;
}

// Fills the mission's fields directly instead of through setters, since the mission belongs to no
// level yet. Absent keys keep the defaults of MissionConstruct, and the target id is checked last,
// against the catalog.
std::shared_ptr<MissionConstruct> ReadMission(const Json& j, const std::string& path,
                                              GameObjectsSet& catalog) {
    ExpectObject(j, path);
    CheckKeys(j, path, {"description", "timeConstrain", "movesConstrain", "gameTargetID", "gameTargetCount"});
    auto m = std::make_shared<MissionConstruct>();
    OptString(j, path, "description", m->description);
    OptInt(j, path, "timeConstrain", m->timeConstrain, 0, kMaxMissionValue);
    OptInt(j, path, "movesConstrain", m->movesConstrain, 0, kMaxMissionValue);
    OptInt(j, path, "gameTargetCount", m->gameTargetCount, 0, kMaxMissionValue);
    OptInt(j, path, "gameTargetID", m->gameTargetID, INT32_MIN, INT32_MAX);
    // 0 means "no target yet" (the playability check reports it); any other id must be a target.
    catalog.GameTargets();
    if (m->gameTargetID != 0 && !catalog.GetGameTargetByID(m->gameTargetID)) {
        Fail(Child(path, "gameTargetID"), "unknown target id " + std::to_string(m->gameTargetID));
    }
    return m;
}

// Builds a level from the parsed root in a fixed order: keys, sizes, settings, cells, mission. The
// first fault abandons the half-built level, so the caller gets a complete level or none.
std::shared_ptr<LevelConstructSet> ReadLevel(const Json& root, const std::string& fileName,
                                             GameObjectsSet& catalog) {
    ExpectObject(root, "");
    // The list names every key read below; a new field needs its entry here as well as its reader.
    CheckKeys(root, "",
              {"name", "vertSize", "horSize", "distX", "distY", "scale", "backGroundNumber", "cells",
               "levelMission", "levelStartStoryPage", "levelWinStoryPage", "getShootBubbleMode"});
    auto level = std::make_shared<LevelConstructSet>();
    // The file's stem is set first and stands unless the file gives a name: levels/a1.json becomes
    // a1.
    level->name = std::filesystem::path(fileName).stem().string();
    OptString(root, "", "name", level->name);
    level->SetVertSize(ReadInt(Require(root, "", "vertSize"), "vertSize", 1, kMaxVertSize));
    level->SetHorSize(ReadInt(Require(root, "", "horSize"), "horSize", 1, kMaxHorSize));
    int bg = 0;
    OptInt(root, "", "backGroundNumber", bg, INT32_MIN, INT32_MAX);
    level->SetBackGround(bg);
    // These three are optional and take any JSON number, whole or not. The setters adjust them: a
    // distX of 0.17 is stored as 0.15, and a negative scale becomes 0.
    for (const char* key : {"distX", "distY", "scale"}) {
        if (!Has(root, key)) continue;
        auto& v = root.at(key);
        if (!v.is_number()) Fail(key, "expected a number, got " + TypeName(v));
        float f = v.get<float>();
        if (std::string(key) == "distX") level->SetDistX(f);
        if (std::string(key) == "distY") level->SetDistY(f);
        if (std::string(key) == "scale") level->SetScale(f);
    }
    OptString(root, "", "levelStartStoryPage", level->levelStartStoryPage);
    OptString(root, "", "levelWinStoryPage", level->levelWinStoryPage);
    // Mode names are compared exactly, case included. An absent key leaves the level's default,
    // FromBoardAtStart.
    if (Has(root, "getShootBubbleMode")) {
        const std::string mode = ReadString(root.at("getShootBubbleMode"), "getShootBubbleMode");
        if (mode == "FromBoardAtStart")
            level->getShootBubbleMode = NewBubbleColours::FromBoardAtStart;
        else if (mode == "FromCurrentBoard")
            level->getShootBubbleMode = NewBubbleColours::FromCurrentBoard;
        else
            Fail("getShootBubbleMode",
                 "unknown mode \"" + mode + "\" (expected FromBoardAtStart or FromCurrentBoard)");
    }

    auto& cells = Require(root, "", "cells");
    ExpectArray(cells, "cells");
    for (std::size_t i = 0; i < cells.size(); ++i)
        level->cells.push_back(ReadCell(cells[i], Index("cells", i), catalog));
    level->SetLevelMission(ReadMission(Require(root, "", "levelMission"), "levelMission", catalog));
    return level;
}

struct ListFile {
    std::vector<std::string> levels;  // as written in the file
    bool unLimited = false;
    EditorMode editorMode = EditorMode::None;
    int testLevel = 0;
    std::string name;
};

ListFile ReadListFile(const Json& root) {
    ExpectObject(root, "");
    CheckKeys(root, "", {"name", "levels", "unLimited", "editorMode", "testLevel"});
    ListFile f;
    OptString(root, "", "name", f.name);
    f.levels = ReadStringList(Require(root, "", "levels"), "levels");
    // An empty array is a fault, so later code can count on at least one entry.
    if (f.levels.empty()) Fail("levels", "names no level");
    OptBool(root, "", "unLimited", f.unLimited);
    OptInt(root, "", "testLevel", f.testLevel, 0, INT32_MAX);
    if (Has(root, "editorMode")) {
        auto mode = ReadString(root.at("editorMode"), "editorMode");
        if (mode == "None")
            f.editorMode = EditorMode::None;
        else if (mode == "TestLevel")
            f.editorMode = EditorMode::TestLevel;
        else if (mode == "EditLevel")
            f.editorMode = EditorMode::EditLevel;
        else
            Fail("editorMode", "unknown mode \"" + mode + "\" (expected None, TestLevel or EditLevel)");
    }
    return f;
}

// Parses the list alone and opens no level file, which lets ReadLevelListNames work even when a
// listed level is broken.
LoadResult<ListFile> ParseListFile(const std::string& text, const std::string& fileName) {
    Json root;
    std::string syntax;
    if (!ParseDocument(text, root, syntax)) return LoadResult<ListFile>::Fail(fileName + ": " + syntax);
    // Syntax errors come back through ParseDocument, while faults in the content arrive as a
    // thrown DataFault; both leave here as a failed result, so callers need no handler for them.
    try {
        return LoadResult<ListFile>::Ok(ReadListFile(root));
    } catch (const DataFault& f) {
        return LoadResult<ListFile>::Fail(FormatFault(fileName, f));
    }
}

// Entries are relative to the list's folder, not the working directory: packs/list.json with the
// entry ../a/x.json gives a/x.json. The path is tidied as text without touching the disk, and an
// absolute entry is returned as written.
std::string Resolve(const std::string& listFile, const std::string& entry) {
    std::filesystem::path p(entry);
    if (p.is_absolute()) return entry;
    return (std::filesystem::path(listFile).parent_path() / p).lexically_normal().string();
}

}  // namespace

LoadResult<std::string> ReadTextFile(const std::string& path) {
    // Given an error code, the filesystem calls report failure here instead of throwing. A missing
    // path passes both checks below and fails at the open.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return LoadResult<std::string>::Fail(path + ": is a folder, not a file");
    // A pipe would block the open and a device such as /dev/zero never ends: only plain files.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        return LoadResult<std::string>::Fail(path + ": is not a plain file (a device or a pipe)");
    std::ifstream in(path, std::ios::binary);
    if (!in) return LoadResult<std::string>::Fail(path + ": cannot open the file");
    auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxFileBytes)
        return LoadResult<std::string>::Fail(path + ": file is larger than 16 MiB");
    // An empty file sets failbit on s only, so it comes back as empty text and is left to
    // ParseDocument.
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return LoadResult<std::string>::Fail(path + ": cannot read the file");
    return LoadResult<std::string>::Ok(s.str());
}

// Works on text alone: fileName supplies the default level name and labels the messages, and no
// such file has to exist. That lets SaveLevelFile check a level before writing it.
LevelResult ParseLevel(const std::string& text, const std::string& fileName, GameObjectsSet& catalog) {
    Json root;
    std::string syntax;
    if (!ParseDocument(text, root, syntax)) return LevelResult::Fail(fileName + ": " + syntax);
    try {
        return LevelResult::Ok(ReadLevel(root, fileName, catalog));
    } catch (const DataFault& f) {
        return LevelResult::Fail(FormatFault(fileName, f));
    }
}

LevelResult LoadLevelFile(const std::string& path, GameObjectsSet& catalog) {
    auto text = ReadTextFile(path);
    if (!text) return LevelResult::Fail(text.error());
    return ParseLevel(text.value(), path, catalog);
}

// All or nothing: the first level that fails ends the load with that level's message. The fileName
// must be the list's real path, since relative entries are resolved against its folder.
LevelListResult ParseLevelList(const std::string& text, const std::string& fileName,
                               std::shared_ptr<GameObjectsSet> catalog) {
    if (!catalog) return LevelListResult::Fail(fileName + ": no catalog to check the levels against");
    auto list = ParseListFile(text, fileName);
    if (!list) return LevelListResult::Fail(list.error());
    auto set = std::make_shared<GameConstructSet>();
    set->name = list.value().name;
    set->unLimited = list.value().unLimited;
    set->editorMode = list.value().editorMode;
    set->testLevel = list.value().testLevel;
    set->gOSet = catalog;
    set->levelSets = std::make_shared<GameConstructSet::LevelList>();
    // Levels keep the order of the list, and an entry named twice is loaded twice, as two separate
    // objects.
    for (auto& entry : list.value().levels) {
        auto level = LoadLevelFile(Resolve(fileName, entry), *catalog);
        if (!level) return LevelListResult::Fail(level.error());
        set->levelSets->push_back(level.value());
    }
    // Called only once all levels are in the set, so a failed load is never noted.
    GameConstructSet::NoteLoaded(set);
    return LevelListResult::Ok(set);
}

LevelListResult LoadLevelListFile(const std::string& path, std::shared_ptr<GameObjectsSet> catalog) {
    auto text = ReadTextFile(path);
    if (!text) return LevelListResult::Fail(text.error());
    return ParseLevelList(text.value(), path, std::move(catalog));
}

// Gives the listed level paths in list order, already resolved against the list's folder. The
// levels themselves are not read, so a missing one is still named.
LoadResult<std::vector<std::string>> ReadLevelListNames(const std::string& path) {
    auto text = ReadTextFile(path);
    if (!text) return LoadResult<std::vector<std::string>>::Fail(text.error());
    auto list = ParseListFile(text.value(), path);
    if (!list) return LoadResult<std::vector<std::string>>::Fail(list.error());
    std::vector<std::string> out;
    for (auto& entry : list.value().levels) out.push_back(Resolve(path, entry));
    return LoadResult<std::vector<std::string>>::Ok(out);
}

// Tells a list from a level by the top-level "levels" key, which is not among the keys ReadLevel
// names. Text with a syntax error gives false, so a broken list is not recognised as one.
bool LooksLikeLevelList(const std::string& text) {
    Json root;
    std::string error;
    return ParseDocument(text, root, error) && root.is_object() && Has(root, "levels");
}

}  // namespace qv
