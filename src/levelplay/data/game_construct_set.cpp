/*
 * Keeps the ordered level list and finds the set that the program should work with. Lookups clamp
 * a bad index, while the edits ignore it; both compare with LevelCount(), which is 0 for a missing
 * list, so the index check also covers the null pointer. Instance() asks the current runtime first
 * and falls back to the set remembered by NoteLoaded().
 */
#include "levelplay/data/game_construct_set.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/runtime.h"

namespace qv {

namespace {
// The first list the program read, for a runtime that was given none (read-only data, not state).
std::weak_ptr<GameConstructSet>& FirstLoaded() {
    // Weak, so remembering the list does not keep it alive: once its last owner lets go, lock()
    // gives null.
    static std::weak_ptr<GameConstructSet> first;
    return first;
}
}  // namespace

std::shared_ptr<LevelConstructSet> GameConstructSet::GetLevelConstructSet(int level) const {
    if (!levelSets || levelSets->empty()) return nullptr;
    int count = LevelCount();
    // With 5 levels, both 7 and -1 become 4. The entry found there may itself be null until
    // Clean() has run.
    if (level < 0 || level >= count) level = count - 1;
    return (*levelSets)[static_cast<std::size_t>(level)];
}

int GameConstructSet::LevelCount() const {
    return levelSets ? static_cast<int>(levelSets->size()) : 0;
}

void GameConstructSet::AddLevel(std::shared_ptr<LevelConstructSet> lc) {
    if (!levelSets) levelSets = std::make_shared<LevelList>();
    levelSets->push_back(std::move(lc));
}

void GameConstructSet::InsertBeforeLevel(int index, std::shared_ptr<LevelConstructSet> lc) {
    if (index < 0 || index >= LevelCount()) return;
    // Logged before the insert, because lc is empty after the move.
    Log::Debug("levelIndex: ", index, " ; lcset: ", lc ? lc->ToString() : std::string("null"));
    levelSets->insert(levelSets->begin() + index, std::move(lc));
}

void GameConstructSet::InsertAfterLevel(int index, std::shared_ptr<LevelConstructSet> lc) {
    Log::Debug("insert level after: ", index);
    if (index < 0 || index >= LevelCount()) return;
    // With 3 levels, index 1 inserts at position 2 and index 2 appends at position 3.
    if (index == LevelCount() - 1) {
        Log::Debug("add after : ", index);
        levelSets->push_back(std::move(lc));
    } else {
        Log::Debug("insert after : ", index);
        levelSets->insert(levelSets->begin() + index + 1, std::move(lc));
    }
}

void GameConstructSet::RemoveLevel(int index) {
    if (index < 0 || index >= LevelCount()) return;
    levelSets->erase(levelSets->begin() + index);
}

void GameConstructSet::Clean() {
    if (!levelSets) levelSets = std::make_shared<LevelList>();
    // Later levels move down, so {A, null, B} makes B level 1 instead of level 2.
    std::erase_if(*levelSets, [](const auto& l) { return l == nullptr; });
    Log::Debug("levels count ", LevelCount());
}

std::shared_ptr<GameConstructSet> GameConstructSet::Instance() {
    Runtime* rt = Runtime::CurrentOrNull();
    std::shared_ptr<GameConstructSet> set = rt ? rt->Services().FindOwned<GameConstructSet>() : nullptr;
    return set ? set : FirstLoaded().lock();
}

void GameConstructSet::SetInstance(std::shared_ptr<GameConstructSet> set) {
    // Without a current runtime the set is dropped and Instance() is unchanged.
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->Services().SetOwned(std::move(set));
}

void GameConstructSet::NoteLoaded(const std::shared_ptr<GameConstructSet>& set) {
    // A later list takes the place only after the first one has been destroyed.
    if (FirstLoaded().expired()) FirstLoaded() = set;
}

}  // namespace qv
