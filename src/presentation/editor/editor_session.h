#pragma once
// What the level editor works on, outside any scene: the opened level list with its files, the
// level being edited, the brush, the undo history of each level and the last status line. It
// outlives the editor scene, so a test-play and the way back keep every edit and its history.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_edit_history.h"
#include "levelplay/data/load_result.h"
#include "platform/event.h"

namespace qv {

struct EditorDocument {
    std::shared_ptr<GameConstructSet> levels;  // with its catalog
    std::string listPath;                      // empty when a single level file was opened
    std::vector<std::string> levelPaths;       // the file of each level, in list order
};

// A level list (a file with a "levels" key) or a single level file, read with the game's loader.
LoadResult<EditorDocument> OpenEditorDocument(const std::string& path,
                                              std::shared_ptr<GameObjectsSet> catalog);

// The brush that empties a cell; every other brush is a bubble or overlay id of the catalog.
inline constexpr int kEraserBrush = 0;

class EditorSession {
public:
    explicit EditorSession(EditorDocument doc);

    GameConstructSet& Levels() const { return *doc_.levels; }
    std::shared_ptr<GameConstructSet> LevelsPtr() const { return doc_.levels; }
    GameObjectsSet& Catalog() const { return *doc_.levels->gOSet; }
    int LevelIndex() const { return index_; }
    int LevelCount() const { return Levels().LevelCount(); }
    LevelConstructSet* Level() const;
    const std::string& LevelPath() const;
    bool HasList() const { return !doc_.listPath.empty(); }

    // Clamped into the list; raises LevelChangedEvent when another level is chosen.
    void SelectLevel(int index);
    EditHistory& History();

    int Brush() const { return brush_; }
    void SetBrush(int id);

    // A playable starter level after the current one, selected; its file is named now and
    // written with the list on the next save.
    void AddLevelAfter();
    // Takes the current level out of the list (its file stays on disk); never the last one.
    void RemoveLevel();

    // Writes the current level, and the list when levels were added or removed. A level that
    // would not load or not be playable is not written; the status line says why.
    bool Save();
    // The same for one level of the list.
    bool SaveLevel(int index);
    // Every level with edits, and the list; false when any could not be written (the status says
    // which and why).
    bool SaveAll();
    // Some level (or the list) holds edits its file does not.
    bool HasUnsaved() const;

    // Whether level `index` differs from its file (a new level has none yet).
    bool Unsaved(int index) const;
    // The edits not written when the editor closes are kept beside their files, never over them:
    // "<file>.unsaved" for each such level. Returns one line per copy written (or failed).
    std::vector<std::string> WriteRecoveryCopies() const;

    const std::string& Status() const { return status_; }
    void SetStatus(std::string text);

    // Something shown changed: level, brush, fields or status.
    Event<> ChangedEvent;
    // Another level (or a changed list) is being edited: the board must be built again.
    Event<> LevelChangedEvent;

private:
    std::string NewLevelPath() const;
    std::vector<std::string> ListEntries() const;
    bool SaveList();

    EditorDocument doc_;
    int index_ = 0;
    int brush_ = kEraserBrush;
    std::string status_;
    bool listDirty_ = false;
    std::map<const LevelConstructSet*, EditHistory> histories_;
    // Each level as its file holds it, to tell unsaved edits.
    std::map<const LevelConstructSet*, LevelSnapshot> onDisk_;
};

}  // namespace qv
