/*
 * Undo and redo move whole-level snapshots between two stacks: Record stores the state before an
 * edit, Undo puts the current state on the redo stack and restores the stored one, and Redo does
 * the reverse. Level fields the snapshot lacks, such as the name and the story pages, are not
 * brought back.
 */
#include "levelplay/data/level_edit_history.h"

#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/level_edit.h"

namespace qv {

LevelSnapshot LevelSnapshot::Take(const LevelConstructSet& level) {
    const MissionConstruct& m = level.LevelMission();
    return {level.VertSize(), level.HorSize(),  level.BackGround(), level.cells,      m.description,
            m.timeConstrain,  m.movesConstrain, m.gameTargetID,     m.gameTargetCount};
}

void LevelSnapshot::Restore(LevelConstructSet& level) const {
    level.SetVertSize(vertSize);
    level.SetHorSize(horSize);
    level.SetBackGround(backGroundNumber);
    level.cells = cells;
    MissionConstruct& m = level.LevelMission();
    m.SetDescription(description);
    m.SetTime(timeConstrain);
    m.SetMovesCount(movesConstrain);
    m.SetGameTargetID(gameTargetID);
    SetGameTargetCount(m, gameTargetCount);
    // The size, background and cells were set above without a notification of their own.
    level.SetAsDirty();
}

void EditHistory::Record(const LevelConstructSet& level) {
    LevelSnapshot now = LevelSnapshot::Take(level);
    redo_.clear();
    if (!undo_.empty() && undo_.back() == now) return;
    undo_.push_back(std::move(now));
    if (undo_.size() > kMaxSteps) undo_.erase(undo_.begin());
}

bool EditHistory::Undo(LevelConstructSet& level) {
    // A recorded state equal to the level is an edit that changed nothing: skip it.
    LevelSnapshot now = LevelSnapshot::Take(level);
    while (!undo_.empty() && undo_.back() == now) undo_.pop_back();
    if (undo_.empty()) return false;
    redo_.push_back(std::move(now));
    undo_.back().Restore(level);
    undo_.pop_back();
    return true;
}

bool EditHistory::Redo(LevelConstructSet& level) {
    if (redo_.empty()) return false;
    // Needs no trim to kMaxSteps: each redo entry came from an undo that took one off undo_, so
    // both stacks together stay within the limit.
    undo_.push_back(LevelSnapshot::Take(level));
    redo_.back().Restore(level);
    redo_.pop_back();
    return true;
}

}  // namespace qv
