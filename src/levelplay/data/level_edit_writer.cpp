#include "levelplay/data/level_edit_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "levelplay/data/level_check.h"
#include "levelplay/data/level_loader.h"

namespace qv {

namespace {

using OrderedJson = nlohmann::ordered_json;

// The construction-tool values sit on a 0.05 grid; written as such they read back exactly.
double OnStep(float v) {
    return std::round(static_cast<double>(v) * 20.0) / 20.0;
}

OrderedJson MissionJson(const MissionConstruct& m) {
    OrderedJson j;
    j["description"] = m.description;
    j["movesConstrain"] = m.movesConstrain;
    j["timeConstrain"] = m.timeConstrain;
    j["gameTargetID"] = m.gameTargetID;
    j["gameTargetCount"] = m.gameTargetCount;
    return j;
}

OrderedJson CellJson(const GCellObects& c) {
    OrderedJson j;
    j["row"] = c.row;
    j["column"] = c.column;
    OrderedJson list = OrderedJson::array();
    for (const GridObjectState& s : c.gridObjects) {
        OrderedJson o;
        o["id"] = s.id;
        if (s.hits != 0) o["hits"] = s.hits;
        list.push_back(o);
    }
    j["gridObjects"] = list;
    return j;
}

std::string Field(const char* key, const OrderedJson& value) {
    return OrderedJson(key).dump() + ": " + value.dump();
}

}  // namespace

std::string LevelToJsonText(const LevelConstructSet& level, const std::string& fileName) {
    std::vector<std::string> head;
    if (level.name != std::filesystem::path(fileName).stem().string())
        head.push_back(Field("name", level.name));
    head.push_back(Field("vertSize", level.VertSize()));
    head.push_back(Field("horSize", level.HorSize()));
    head.push_back(Field("backGroundNumber", level.BackGround()));
    // Construction-tool settings are written only when they differ from a new level's.
    const LevelConstructSet fresh;
    if (level.DistX() != fresh.DistX()) head.push_back(Field("distX", OnStep(level.DistX())));
    if (level.DistY() != fresh.DistY()) head.push_back(Field("distY", OnStep(level.DistY())));
    if (level.Scale() != fresh.Scale()) head.push_back(Field("scale", OnStep(level.Scale())));
    if (!level.levelStartStoryPage.empty())
        head.push_back(Field("levelStartStoryPage", level.levelStartStoryPage));
    if (!level.levelWinStoryPage.empty()) head.push_back(Field("levelWinStoryPage", level.levelWinStoryPage));
    if (level.getShootBubbleMode == NewBubbleColours::FromCurrentBoard)
        head.push_back(Field("getShootBubbleMode", "FromCurrentBoard"));

    std::string out = "{";
    for (std::size_t i = 0; i < head.size(); ++i) out += (i ? ", " : "") + head[i];
    out += ",\n  " + Field("levelMission", MissionJson(level.LevelMission())) + ",\n  \"cells\": [";
    // Sorted, so that a level saved twice gives the same file and diffs stay small.
    std::vector<const GCellObects*> cells;
    for (const GCellObects& c : level.cells) cells.push_back(&c);
    std::stable_sort(cells.begin(), cells.end(), [](const GCellObects* a, const GCellObects* b) {
        return a->row != b->row ? a->row < b->row : a->column < b->column;
    });
    for (std::size_t i = 0; i < cells.size(); ++i)
        out += (i ? ",\n    " : "\n    ") + CellJson(*cells[i]).dump();
    out += cells.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::string LevelListToJsonText(const std::vector<std::string>& entries, bool unLimited) {
    std::string out = "{\n  \"levels\": [";
    for (std::size_t i = 0; i < entries.size(); ++i)
        out += (i ? ",\n    " : "\n    ") + OrderedJson(entries[i]).dump();
    out += "\n  ],\n  \"unLimited\": " + std::string(unLimited ? "true" : "false") + "\n}\n";
    return out;
}

std::string WriteFileAtomically(const std::string& path, const std::string& text) {
    // The temporary file sits in the same folder, so the rename never crosses file systems.
    std::string temp = path + ".saving-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return path + ": cannot write in its folder";
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // On disk before the rename: a crash then leaves the old file or the new one, never half.
    const bool written = done == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        return path + ": writing failed (disk full?)";
    }
    // mkstemp makes the file private; a level file is as readable as any other.
    ::chmod(temp.c_str(), 0644);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return path + ": cannot replace the file";
    }
    return {};
}

std::vector<std::string> SaveLevelFile(const std::string& path, const LevelConstructSet& level,
                                       GameObjectsSet& catalog) {
    const std::string text = LevelToJsonText(level, path);
    // What is written must be what the game will load: read it back with the game's own loader.
    LevelResult reread = ParseLevel(text, path, catalog);
    if (!reread) return {reread.error()};
    std::vector<std::string> faults = CheckPlayable(*reread.value(), catalog);
    if (!faults.empty()) return faults;
    std::string error = WriteFileAtomically(path, text);
    if (!error.empty()) return {error};
    return {};
}

}  // namespace qv
