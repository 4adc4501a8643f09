/*
 * Opens a level list or a single level, holds it while it is edited, and writes it back. Levels
 * and their file paths are matched by index, so adding or removing must change both at the same
 * place. Undo histories and saved snapshots are keyed by level pointer instead, so they stay with
 * their level when indices shift. A level counts as unsaved when it differs from its snapshot, and
 * a separate flag marks changes to the list itself.
 */
#include "presentation/editor/editor_session.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "levelplay/data/level_edit.h"
#include "levelplay/data/level_edit_writer.h"
#include "levelplay/data/level_loader.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// The first file that does not lie below the list's own folder, or empty.
std::string FirstOutside(const std::vector<std::string>& files, const std::string& listPath) {
    std::error_code ec;
    const fs::path folder = fs::absolute(fs::path(listPath), ec).parent_path().lexically_normal();
    for (const std::string& file : files) {
        // Both paths are made absolute and normalised first, so ".." steps inside a name are
        // resolved before the comparison. For a list in /data, /data/levels/a.json becomes
        // levels/a.json and passes, while /other/a.json becomes ../other/a.json and is reported.
        // An empty result means no relative path exists and also counts as outside.
        const fs::path relative =
            fs::absolute(fs::path(file), ec).lexically_normal().lexically_relative(folder);
        if (relative.empty() || *relative.begin() == "..") return file;
    }
    return {};
}

}  // namespace

// Failures come back as a result with a message, and the document is filled only after every check
// of its branch has passed.
LoadResult<EditorDocument> OpenEditorDocument(const std::string& path,
                                              std::shared_ptr<GameObjectsSet> catalog) {
    using Result = LoadResult<EditorDocument>;
    if (!catalog) return Result::Fail(path + ": no catalog to check the levels against");
    auto text = ReadTextFile(path);
    if (!text) return Result::Fail(text.error());
    EditorDocument doc;
    if (LooksLikeLevelList(text.value())) {
        auto list = ParseLevelList(text.value(), path, catalog);
        if (!list) return Result::Fail(list.error());
        auto names = ReadLevelListNames(path);
        if (!names) return Result::Fail(names.error());
        // The editor writes the levels it opened: a list must not send it elsewhere.
        if (std::string outside = FirstOutside(names.value(), path); !outside.empty())
            return Result::Fail(path + ": the level " + outside +
                                " is outside the list's folder; the editor only saves levels inside it");
        doc.levels = list.value();
        doc.listPath = path;
        doc.levelPaths = names.value();
    } else {
        // A single level is wrapped in a set of one, so the session handles both cases alike.
        // listPath stays empty, which is how HasList tells them apart, and the catalog must be set
        // because Catalog() dereferences it.
        auto level = ParseLevel(text.value(), path, *catalog);
        if (!level) return Result::Fail(level.error());
        doc.levels = std::make_shared<GameConstructSet>();
        doc.levels->gOSet = catalog;
        doc.levels->AddLevel(level.value());
        doc.levelPaths = {path};
    }
    return Result::Ok(std::move(doc));
}

EditorSession::EditorSession(EditorDocument doc) : doc_(std::move(doc)) {
    // Cleaning comes before the snapshots, so whatever it changes belongs to the starting state
    // and is not taken for an edit.
    Levels().Clean();
    for (int i = 0; i < LevelCount(); ++i) {
        const LevelConstructSet* level = Levels().GetLevelConstructSet(i).get();
        onDisk_[level] = LevelSnapshot::Take(*level);
    }
}

bool EditorSession::Unsaved(int index) const {
    if (index < 0 || index >= LevelCount()) return false;
    const LevelConstructSet* level = Levels().GetLevelConstructSet(index).get();
    auto it = onDisk_.find(level);
    // A level without a snapshot is one added here and not yet written. Otherwise a fresh snapshot
    // is compared on each call, so undoing back to the saved state clears the mark without any
    // flag to reset.
    return it == onDisk_.end() || !(it->second == LevelSnapshot::Take(*level));
}

// Writes the text directly instead of through SaveLevelFile, so a level that would be refused for
// its faults can still be kept. Snapshots are left alone, so these levels remain unsaved, and one
// failed copy does not stop the rest.
std::vector<std::string> EditorSession::WriteRecoveryCopies() const {
    std::vector<std::string> lines;
    for (int i = 0; i < LevelCount(); ++i) {
        if (!Unsaved(i)) continue;
        const std::string& path = doc_.levelPaths[static_cast<std::size_t>(i)];
        const std::string copy = path + ".unsaved";
        std::string error =
            WriteFileAtomically(copy, LevelToJsonText(*Levels().GetLevelConstructSet(i), path));
        lines.push_back(error.empty()
                            ? "level " + std::to_string(i + 1) + " was not saved; its edits are in " + copy
                            : "level " + std::to_string(i + 1) + " was not saved and " + error);
    }
    return lines;
}

LevelConstructSet* EditorSession::Level() const {
    return Levels().GetLevelConstructSet(index_).get();
}

const std::string& EditorSession::LevelPath() const {
    // The function returns a reference, so the empty fallback has to outlive the call.
    static const std::string none;
    return index_ < static_cast<int>(doc_.levelPaths.size())
               ? doc_.levelPaths[static_cast<std::size_t>(index_)]
               : none;
}

void EditorSession::SelectLevel(int index) {
    // With 3 levels, -1 becomes 0 and 7 becomes 2. The inner max keeps the upper bound from
    // falling below the lower one when the list is empty, which std::clamp does not allow.
    int clamped = std::clamp(index, 0, std::max(0, LevelCount() - 1));
    if (clamped == index_) return;
    index_ = clamped;
    LevelChangedEvent();
    ChangedEvent();
}

EditHistory& EditorSession::History() {
    // Creates an empty history the first time a level asks for one.
    return histories_[Level()];
}

void EditorSession::SetBrush(int id) {
    // An id the catalog does not know leaves the brush as it was and raises no event. The eraser
    // is let through first, as it is not looked up in the catalog.
    if (id != kEraserBrush && !Catalog().GetObject(id)) return;
    brush_ = id;
    ChangedEvent();
}

void EditorSession::SetStatus(std::string text) {
    status_ = std::move(text);
    ChangedEvent();
}

std::string EditorSession::NewLevelPath() const {
    fs::path folder = fs::path(doc_.listPath).parent_path() / "levels";
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "level_%03d.json", n);
        std::string candidate = (folder / name).lexically_normal().string();
        std::error_code ec;
        // Both places are checked because a level added but not yet saved has a path and no file.
        // If level_001.json is on disk and level_002.json is only in the list, the result is
        // level_003.json.
        bool taken = fs::exists(candidate, ec) || std::find(doc_.levelPaths.begin(), doc_.levelPaths.end(),
                                                            candidate) != doc_.levelPaths.end();
        if (!taken) return candidate;
    }
}

void EditorSession::AddLevelAfter() {
    if (!HasList()) {
        SetStatus("open a level list to add levels");
        return;
    }
    auto level = MakeStarterLevel(Catalog());
    std::string path = NewLevelPath();
    level->name = fs::path(path).stem().string();
    Levels().InsertAfterLevel(index_, level);
    // The path goes in right after the current one, matching the level's place: from index 2, the
    // new level and its path are both at 3. No snapshot is taken, so the level counts as unsaved
    // until it is written.
    doc_.levelPaths.insert(doc_.levelPaths.begin() + index_ + 1, path);
    listDirty_ = true;
    index_ += 1;
    LevelChangedEvent();
    SetStatus("new level " + std::to_string(index_ + 1) + " (" + fs::path(path).filename().string() +
              "), written on save");
}

void EditorSession::RemoveLevel() {
    if (!HasList() || LevelCount() <= 1) {
        SetStatus("the list keeps at least one level");
        return;
    }
    std::string gone = fs::path(LevelPath()).filename().string();
    // The map entries go while index_ still leads to this level; after the removal Level() would
    // return another one. Leaving them would also let a later level allocated at the same address
    // inherit them.
    histories_.erase(Level());
    onDisk_.erase(Level());
    Levels().RemoveLevel(index_);
    doc_.levelPaths.erase(doc_.levelPaths.begin() + index_);
    listDirty_ = true;
    // Removing the last of 5 levels moves the index from 4 to 3. Elsewhere the index stays and now
    // means the level that followed.
    index_ = std::min(index_, LevelCount() - 1);
    LevelChangedEvent();
    SetStatus("removed " + gone + " from the list (the file stays), written on save");
}

std::vector<std::string> EditorSession::ListEntries() const {
    fs::path folder = fs::path(doc_.listPath).parent_path();
    if (folder.empty()) folder = ".";
    std::vector<std::string> out;
    for (const std::string& p : doc_.levelPaths)
        out.push_back(fs::path(p).lexically_relative(folder).string());
    return out;
}

// Only levels whose file is missing are written here; edits to existing files are left to
// SaveLevel. Any failure returns with listDirty_ still set, so a later save tries the list again.
bool EditorSession::SaveList() {
    // A list may only name files that exist: levels added since the last save are written first.
    for (int i = 0; i < LevelCount(); ++i) {
        const std::string& path = doc_.levelPaths[static_cast<std::size_t>(i)];
        std::error_code ec;
        if (fs::exists(path, ec)) continue;
        const LevelConstructSet& level = *Levels().GetLevelConstructSet(i);
        auto faults = SaveLevelFile(path, level, Catalog());
        if (!faults.empty()) {
            SetStatus("list not saved: level " + std::to_string(i + 1) + ": " + faults.front());
            return false;
        }
        onDisk_[&level] = LevelSnapshot::Take(level);
    }
    std::string error =
        WriteFileAtomically(doc_.listPath, LevelListToJsonText(ListEntries(), Levels().unLimited));
    if (!error.empty()) {
        SetStatus("list not saved: " + error);
        return false;
    }
    listDirty_ = false;
    return true;
}

bool EditorSession::Save() {
    return SaveLevel(index_);
}

bool EditorSession::SaveLevel(int index) {
    if (index < 0 || index >= LevelCount() || index >= static_cast<int>(doc_.levelPaths.size())) return false;
    LevelConstructSet* level = Levels().GetLevelConstructSet(index).get();
    if (!level) return false;
    const std::string& path = doc_.levelPaths[static_cast<std::size_t>(index)];
    std::vector<std::string> faults = SaveLevelFile(path, *level, Catalog());
    if (!faults.empty()) {
        // Only the first fault is spelled out: three faults read as the first one followed by
        // "(and 2 more)".
        std::string more = faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : "";
        SetStatus("level " + std::to_string(index + 1) + " not saved: " + faults.front() + more);
        return false;
    }
    onDisk_[level] = LevelSnapshot::Take(*level);
    // By now the level is written and its snapshot renewed. If the list fails, the result is false
    // and the status set by SaveList stands, but the level no longer counts as unsaved.
    if (listDirty_ && !SaveList()) return false;
    SetStatus("saved " + fs::path(path).filename().string());
    return true;
}

bool EditorSession::HasUnsaved() const {
    if (listDirty_) return true;
    for (int i = 0; i < LevelCount(); ++i)
        if (Unsaved(i)) return true;
    return false;
}

bool EditorSession::SaveAll() {
    bool all = true;
    // A failed level does not end the loop, so the others still get written. SaveLevel may write a
    // changed list on the way, along with files for new levels, which then no longer count as
    // unsaved.
    for (int i = 0; i < LevelCount(); ++i)
        if (Unsaved(i)) all &= SaveLevel(i);
    // Covers a list still marked as changed after the loop, such as when a level was removed and
    // no other was edited.
    if (all && listDirty_) all = SaveList();
    return all;
}

}  // namespace qv
