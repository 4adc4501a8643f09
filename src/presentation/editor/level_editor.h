#pragma once
// The level editor's controller in the editor scene: it has the board build the edited level in
// Edit mode, paints the brush into the cells the pointer presses or drags over (the cells'
// construction-mode notifications), and carries out the tool bar's and the mission fields' edits,
// each recorded for undo. Keys: Z undo, Y redo, S save, Left/Right level, Up/Down and the wheel
// scroll, Enter test-play, Escape asks whether to leave the editor.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"

namespace qv {

class EditorSession;
class GameBoard;
class GridCell;
class Input;
class TouchPad;

// The session must outlive the scene (the editor holds a subscription to it).
class LevelEditor final : public Component {
public:
    EditorSession* session = nullptr;
    GameBoard* board = nullptr;
    // The scene's pad: a drag that jumps into a cell between two frames still paints it.
    TouchPad* touchPad = nullptr;
    // Starts a test-play of the edited level; unset, the play button does nothing.
    std::function<void()> onTestPlay;
    // Leaves the editor (the program ends); unset, leaving is never offered.
    std::function<void()> onLeave;

    // --- painting ---
    // A press starts a stroke: the level is recorded once for undo, then the cell is painted.
    void BeginStroke(GridCell* cell);
    void Paint(GridCell* cell);

    // --- level ---
    void Resize(int addRows, int addColumns);
    void StepBackground(int step);
    void SelectLevel(int index);
    void AddLevel();
    void RemoveLevel();
    void Undo();
    void Redo();
    bool Save();
    void TestPlay();
    // Moves the grid one row up (showing lower rows) or down.
    void Scroll(bool gridUp);

    // --- mission ---
    void AddMoves(int n);
    void AddTime(int seconds);
    void StepTarget(int step);
    void AddTargetCount(int n);
    // The description is typed: while the draft is open, typed text goes into it, Backspace
    // takes the last character, Enter (or EditDescription again) keeps it, Escape drops it, and
    // the other keys do nothing.
    void EditDescription();
    bool EditingDescription() const { return editingDescription_; }
    const std::string& DescriptionDraft() const { return descriptionDraft_; }

    // Builds the board again from the level data (after anything but painting).
    void RebuildBoard();

    // --- leaving ---
    // Asks before leaving: with edits not yet written, whether to save them first (Save, Leave
    // keeping them in ".unsaved" copies beside their files, Stay); else whether to leave at all.
    // While the question is up it takes Enter and Escape. Nothing when it is already up.
    void AskToLeave();
    bool AskingToLeave() const { return static_cast<bool>(leaveQuestion_); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Records the level for undo, applies the edit, notes the change.
    void Edit(const std::function<void()>& change, bool rebuild);

    void PaintUnderPointer();
    void TypeDescription(const Input& in);
    void EndDescription(bool keep);

    void Leave();

    bool editingDescription_ = false;
    std::string descriptionDraft_;
    Ref<Component> leaveQuestion_;

    bool stroking_ = false;
    // An undo or redo came while the stroke was held: what it paints next is a step of its own.
    bool strokeCut_ = false;
    Subscription pointerDown_;
    Subscription dragEnter_;
    Subscription levelChanged_;
    // The pad may go before this editor when the scene ends: its events are left only while it lives.
    Ref<TouchPad> pad_;
    EventToken screenDrag_ = 0;
    EventToken screenUp_ = 0;
};

}  // namespace qv
