#pragma once
// The level list: every level in play order, the catalog they use and the lives setting.

#include <memory>
#include <vector>

#include "levelplay/data/base_scriptable.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/level_enums.h"

namespace qv {

class GameConstructSet final : public BaseScriptable {
public:
    using LevelList = std::vector<std::shared_ptr<LevelConstructSet>>;

    // Entry n is level n (0-based). Missing (null) entries appear only through editing.
    std::shared_ptr<LevelList> levelSets;
    std::shared_ptr<GameObjectsSet> gOSet;
    EditorMode editorMode = EditorMode::None;
    int testLevel = 0;
    bool unLimited = false;  // lives are not needed to start a level

    GameObjectsSet* GOSet() const { return gOSet.get(); }
    bool UnLimited() const { return unLimited; }

    // The level's data; a number out of range gives the last level (players who finished every
    // level keep getting it). None when the list is missing or empty.
    std::shared_ptr<LevelConstructSet> GetLevelConstructSet(int level) const;
    int LevelCount() const;

    // Editing operations of the construction tool; out-of-range indices change nothing.
    void AddLevel(std::shared_ptr<LevelConstructSet> lc);
    void InsertBeforeLevel(int index, std::shared_ptr<LevelConstructSet> lc);
    void InsertAfterLevel(int index, std::shared_ptr<LevelConstructSet> lc);
    void RemoveLevel(int index);
    void Clean();

    // The level list in use by the current runtime. When none was set, the first level list that
    // was loaded. Setting one needs a runtime.
    static std::shared_ptr<GameConstructSet> Instance();
    static void SetInstance(std::shared_ptr<GameConstructSet> set);
    // Called by the loader for every list it loads.
    static void NoteLoaded(const std::shared_ptr<GameConstructSet>& set);
};

}  // namespace qv
