/*
 * Turns pointer and key input into edits of the session's current level and keeps the board in
 * step with them. Presses and drags end in Paint, which changes one cell and stores it in the
 * level. Size, background and mission edits go through Edit, which records the level for undo,
 * changes it and rebuilds the board if asked. Start has to run first, because it takes the
 * subscriptions that painting hangs on. In Update an open description draft takes the keys first,
 * then a modal window, and only then the shortcuts.
 */
#include "presentation/editor/level_editor.h"

#include "levelplay/board/game_board.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/level_edit.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/ui_text.h"
#include "presentation/editor/editor_session.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/warning_mess_controller.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "toolkit/touch/touch_pad.h"
#include "toolkit/touch/touch_pad_message_target.h"

namespace qv {

namespace {

constexpr float kScrollSeconds = 0.15f;
// Room for a sentence or two in the mission window.
constexpr std::size_t kMaxDescriptionBytes = 160;

// Takes off the last character, however many bytes of UTF-8 it takes.
void PopCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    // The loop has taken the continuation bytes (10xxxxxx); this takes the lead byte. For "é",
    // stored as C3 A9, the loop removes A9 and this line C3, while for a plain ASCII letter the
    // loop does nothing.
    if (!text.empty()) text.pop_back();
}

// Cells hear the touch pad through a message target; the grid makes plain cells, so the editor
// gives each one its target (cells reused by a rebuild keep theirs).
void ConnectCellTouch(MatchGrid& grid) {
    for (const Ref<GridCell>& ref : grid.Cells) {
        GridCell* cell = ref.Get();
        if (!cell || cell->gameObject().GetComponent<TouchPadMessageTarget>()) continue;
        auto* target = cell->gameObject().AddComponent<TouchPadMessageTarget>();
        Ref<GridCell> weak(cell);
        target->PointerDownEvent = [weak](const TouchPadEventArgs&) {
            if (weak) weak->PointerDownHandler();
        };
        target->DragEnterEvent = [weak](const TouchPadEventArgs&) {
            if (weak) weak->DragEnterHandler();
        };
    }
}

// What the cell should hold under the brush: a bubble replaces the bubble and keeps the overlay,
// an overlay needs a bubble to sit on, the eraser empties the cell.
std::vector<GridObjectState> Painted(const GridCell& cell, int brush, const GameObjectsSet& catalog) {
    // Tested before the catalog lookup, so the eraser's value is never taken for an object id.
    if (brush == kEraserBrush) return {};
    std::vector<GridObjectState> now = cell.GetGridObjectsStates();
    const bool hasBubble = !cell.IsEmpty();
    if (catalog.GetMainObject(brush)) {
        std::vector<GridObjectState> out{{brush, 0}};
        // The bubble is the first state and the overlay the second. Painting bubble 3 over {5, 0},
        // {9, 1} gives {3, 0}, {9, 1}: the overlay keeps its hits.
        if (hasBubble && now.size() > 1) out.push_back(now[1]);
        return out;
    }
    // An overlay brush on an empty cell gives back the states unchanged, which Paint takes as
    // nothing to do.
    if (!hasBubble) return now;
    return {now.front(), {brush, 0}};
}

}  // namespace

void LevelEditor::Start() {
    // The callbacks hold a Ref instead of a bare this, so an event that reaches them after the
    // editor is gone does nothing.
    Ref<LevelEditor> self(this);
    pointerDown_ = Subscription(GridCell::GCPointerDownEvent(), [self](GridCell* cell) {
        if (self) self->BeginStroke(cell);
    });
    dragEnter_ = Subscription(GridCell::GCDragEnterEvent(), [self](GridCell* cell) {
        if (self) self->Paint(cell);
    });
    if (touchPad) {
        pad_ = touchPad;
        screenDrag_ = touchPad->ScreenDragEvent.Add([self](const TouchPadEventArgs&) {
            if (self) self->PaintUnderPointer();
        });
        screenUp_ = touchPad->ScreenPointerUpEvent.Add([self](const TouchPadEventArgs&) {
            if (self) self->stroking_ = false;
        });
    }
    if (session) {
        // SelectLevel, AddLevel and RemoveLevel do not rebuild the board themselves; it follows
        // when the session raises this event.
        levelChanged_ = Subscription(session->LevelChangedEvent, [self] {
            if (self) self->RebuildBoard();
        });
    }
    // The board is built before edit mode is announced, so whoever hears that event finds the grid
    // of the edited level already there.
    RebuildBoard();
    if (board) board->GameBoardStartEditModeEvent();
}

void LevelEditor::OnDestroy() {
    pointerDown_.Reset();
    dragEnter_.Reset();
    levelChanged_.Reset();
    if (TouchPad* pad = pad_.Get()) {
        pad->ScreenDragEvent.Remove(screenDrag_);
        pad->ScreenPointerUpEvent.Remove(screenUp_);
    }
}

void LevelEditor::RebuildBoard() {
    if (!board) return;
    board->CreateGameBoard(false);
    // Has to follow every build: a new cell without its target would not pass presses and drags on
    // to the editor.
    if (MatchGrid* grid = board->CurrentGrid()) ConnectCellTouch(*grid);
}

void LevelEditor::BeginStroke(GridCell* cell) {
    if (!session || !session->Level()) return;
    // One record covers the whole stroke. Paint adds none of its own unless strokeCut_ is set, so
    // a single undo takes back every cell of the drag.
    session->History().Record(*session->Level());
    stroking_ = true;
    // The record just made already covers the next change. A flag left over from an earlier stroke
    // would make Paint record a second time.
    strokeCut_ = false;
    Paint(cell);
}

void LevelEditor::PaintUnderPointer() {
    MatchGrid* grid = board ? board->CurrentGrid() : nullptr;
    TouchPad* pad = pad_.Get();
    if (!stroking_ || !grid || !pad) return;
    // Ends the stroke even if no release was heard, so that later drag events do not go on
    // painting.
    if (!pad->IsTouched()) {
        stroking_ = false;
        return;
    }
    const Vector3 at = pad->GetWorldTouchPos();
    const float r = grid->BubleRadius;
    for (const Ref<GridCell>& ref : grid->Cells) {
        GridCell* cell = ref.Get();
        if (!cell) continue;
        const Vector3 p = cell->gameObject().Position();
        const float dx = p.x - at.x, dy = p.y - at.y;
        // Compares squares, which spares the root. With a radius of 0.5, a pointer 0.3 off on both
        // axes hits (0.18 < 0.25) and one 0.4 off on both misses (0.32). A pointer in the gap
        // between the circles paints nothing.
        if (dx * dx + dy * dy < r * r) {
            Paint(cell);
            return;
        }
    }
}

void LevelEditor::Paint(GridCell* cell) {
    if (!session || !cell || !board || !board->CurrentGrid()) return;
    LevelConstructSet* level = session->Level();
    // The grid must have been built from the level now being edited. Otherwise the cell belongs to
    // another level, and its contents would be saved into the wrong one.
    if (!level || board->CurrentGrid()->LcSet != level) return;
    std::vector<GridObjectState> want = Painted(*cell, session->Brush(), session->Catalog());
    // A held stroke reaches the same cell many times, through drag-enter and through
    // PaintUnderPointer. Stopping here keeps those repeats from recording, dirtying the level or
    // raising ChangedEvent.
    if (want == cell->GetGridObjectsStates()) return;
    // Recorded before the change, which also clears the redo the undo left: a redo must not
    // throw away what the held stroke painted since.
    if (strokeCut_) {
        session->History().Record(*level);
        // Cleared after one record, so the rest of the stroke joins this step instead of making
        // one per cell.
        strokeCut_ = false;
    }
    cell->DestroyGridObjects();
    // Painted lists the bubble first, so an overlay is set on a cell that already has its bubble.
    for (const GridObjectState& s : want) cell->SetObject(s.id, s.hits);
    // The cell is the truth: what it holds now is what the level stores.
    level->SaveObjects(*cell);
    level->SetAsDirty();
    // No rebuild is needed here, unlike in Undo or Resize: the cell on the board has already been
    // changed.
    session->ChangedEvent();
}

void LevelEditor::Edit(const std::function<void()>& change, bool rebuild) {
    // The change callbacks use session->Level() without checking it. They may do so because they
    // run inside this call, after this test.
    if (!session || !session->Level()) return;
    // Must come before the change, since undo brings back the state recorded here.
    session->History().Record(*session->Level());
    change();
    // Rebuilt before the event is raised, so listeners find a board that matches the changed
    // level.
    if (rebuild) RebuildBoard();
    session->ChangedEvent();
}

void LevelEditor::Resize(int addRows, int addColumns) {
    Edit(
        [this, addRows, addColumns] {
            LevelConstructSet& l = *session->Level();
            // ResizeLevel takes the new totals, not the difference: 10 rows with addRows 1 asks
            // for 11, and an addColumns of 0 keeps the width.
            ResizeLevel(l, l.VertSize() + addRows, l.HorSize() + addColumns, &session->Catalog());
        },
        true);
}

void LevelEditor::StepBackground(int step) {
    Edit(
        [this, step] {
            LevelConstructSet& l = *session->Level();
            int count = static_cast<int>(session->Catalog().backGrounds.size());
            // Only the sign of step counts: 3 still moves on by one background, and 0 leaves it as
            // it is.
            if (step > 0) l.IncBackGround(count);
            if (step < 0) l.DecBackGround(count);
        },
        true);
}

void LevelEditor::AddMoves(int n) {
    Edit([this, n] { session->Level()->LevelMission().AddMoves(n); }, false);
}

void LevelEditor::AddTime(int seconds) {
    Edit([this, seconds] { session->Level()->LevelMission().AddTime(seconds); }, false);
}

void LevelEditor::StepTarget(int step) {
    Edit(
        [this, step] {
            MissionConstruct& m = session->Level()->LevelMission();
            // Zero counts as forward here, unlike in StepBackground.
            if (step >= 0)
                m.NextGameTarget(session->Catalog());
            else
                m.PrevGameTarget(session->Catalog());
        },
        false);
}

void LevelEditor::AddTargetCount(int n) {
    Edit(
        [this, n] {
            MissionConstruct& m = session->Level()->LevelMission();
            // The function takes the total: a count of 5 with n = -2 asks for 3.
            SetGameTargetCount(m, m.gameTargetCount + n);
        },
        false);
}

void LevelEditor::SelectLevel(int index) {
    // The index is passed on as it is. The Left key on level 0 asks for -1, so the session has to
    // deal with values outside its list.
    if (session) session->SelectLevel(index);
}

void LevelEditor::AddLevel() {
    if (session) session->AddLevelAfter();
}

void LevelEditor::RemoveLevel() {
    if (session) session->RemoveLevel();
}

void LevelEditor::Undo() {
    if (!session || !session->Level()) return;
    if (!session->History().Undo(*session->Level())) {
        session->SetStatus("nothing to undo");
        return;
    }
    strokeCut_ = stroking_;
    // The history changes only the level data, so the board has to be built again to show it.
    RebuildBoard();
    session->SetStatus("undone");
}

void LevelEditor::Redo() {
    if (!session || !session->Level()) return;
    if (!session->History().Redo(*session->Level())) {
        session->SetStatus("nothing to redo");
        return;
    }
    strokeCut_ = stroking_;
    RebuildBoard();
    session->SetStatus("redone");
}

bool LevelEditor::Save() {
    return session && session->Save();
}

void LevelEditor::TestPlay() {
    if (onTestPlay) onTestPlay();
}

void LevelEditor::Scroll(bool gridUp) {
    if (MatchGrid* grid = board ? board->CurrentGrid() : nullptr)
        grid->MoveStep(gridUp, kScrollSeconds, nullptr);
}

void LevelEditor::EditDescription() {
    if (editingDescription_) {
        EndDescription(true);
        return;
    }
    if (!session || !session->Level()) return;
    // The draft is a copy. The level stays untouched until EndDescription keeps the text, so
    // dropping the draft needs no undo.
    descriptionDraft_ = session->Level()->LevelMission().Description();
    editingDescription_ = true;
}

void LevelEditor::EndDescription(bool keep) {
    // Closed before Edit runs, so listeners of ChangedEvent already see the typing as ended.
    editingDescription_ = false;
    if (!keep) return;
    const std::string text = descriptionDraft_;
    Edit([this, text] { session->Level()->LevelMission().SetDescription(text); }, false);
}

void LevelEditor::TypeDescription(const Input& in) {
    // The bytes must be unsigned: the C3 that starts "é" is 195 here and passes the test below,
    // but as a signed char it would be -61 and be dropped as a control character.
    for (unsigned char c : in.TextTyped()) {
        if (c >= 0x20 && c != 0x7f) descriptionDraft_ += static_cast<char>(c);
    }
    while (descriptionDraft_.size() > kMaxDescriptionBytes) PopCharacter(descriptionDraft_);
    // Comes after the trim, so Backspace shortens the draft even in a frame whose typing went past
    // the limit.
    if (in.GetKeyDown(Key::Backspace)) PopCharacter(descriptionDraft_);
    if (in.GetKeyDown(Key::Enter))
        EndDescription(true);
    else if (in.GetKeyDown(Key::Escape))
        EndDescription(false);
}

namespace {

void Relabel(const Ref<Button>& button, const std::string& label) {
    if (Button* b = button.Get())
        if (UIText* t = b->gameObject().GetComponentInChildren<UIText>()) t->text = label;
}

}  // namespace

void LevelEditor::AskToLeave() {
    // The Ref doubles as the mark that a question is open. Nothing here resets it, so it relies on
    // the window's component going away when the window closes.
    if (leaveQuestion_ || !onLeave) return;
    GuiController* gui = GuiController::Instance();
    if (!gui) {
        // With no GUI to ask through, the editor is left at once, even with unsaved edits.
        Leave();
        return;
    }
    Ref<LevelEditor> self(this);
    auto stay = [] {};
    auto leave = [self] {
        if (self) self->Leave();
    };
    WarningMessController* question = nullptr;
    if (session && session->HasUnsaved()) {
        auto saveAndLeave = [self] {
            // A level that cannot be written keeps the editor open, its status saying why.
            if (self && self->session && self->session->SaveAll()) self->Leave();
        };
        // The second callback belongs to the cancel button and the third to the no button,
        // matching the labels "Stay" and "Leave" set below.
        question = gui->ShowMessageWithYesNoCloseButton(
            "Unsaved changes", "Save before leaving? Leave keeps your edits in .unsaved files.", saveAndLeave,
            stay, leave);
        if (question) {
            Relabel(question->yesButton, "Save");
            Relabel(question->noButton, "Leave");
        }
    } else {
        question = gui->ShowMessageWithYesCloseButton("Leave the editor?", "", leave, stay);
        if (question) Relabel(question->yesButton, "Leave");
    }
    if (question) Relabel(question->cancelButton, "Stay");
    // If no window was made, the Ref stays empty and the next Escape can ask again.
    leaveQuestion_ = Ref<Component>(question);
}

void LevelEditor::Leave() {
    if (onLeave) onLeave();
}

void LevelEditor::Update() {
    const Input& in = GetRuntime().GetInput();
    // While the draft is open, Z, Y and S are letters of the text, so none of the shortcuts below
    // may run.
    if (editingDescription_) {
        TypeDescription(in);
        return;
    }
    // A question in front (leaving) takes the keys; nothing is edited beneath it.
    if (ModalLayerUp(GetRuntime())) {
        for (Key key : {Key::Enter, Key::Escape})
            if (in.GetKeyDown(key)) PressShortcut(GetRuntime(), key);
        // Without this return, the Escape that answers the window would also reach AskToLeave
        // below.
        return;
    }
    if (in.GetKeyDown(Key::Escape)) {
        AskToLeave();
        return;
    }
    // These tests are not exclusive: keys pressed in the same frame act from top to bottom, so an
    // undo comes before a save and both before a test-play.
    if (in.GetKeyDown(Key::Z)) Undo();
    if (in.GetKeyDown(Key::Y)) Redo();
    if (in.GetKeyDown(Key::S)) Save();
    if (in.GetKeyDown(Key::Left) && session) SelectLevel(session->LevelIndex() - 1);
    if (in.GetKeyDown(Key::Right) && session) SelectLevel(session->LevelIndex() + 1);
    // Down shows the lower rows: the grid moves up.
    if (in.GetKeyDown(Key::Down) || in.ScrollDelta() < 0) Scroll(true);
    if (in.GetKeyDown(Key::Up) || in.ScrollDelta() > 0) Scroll(false);
    if (in.GetKeyDown(Key::Enter)) TestPlay();
}

}  // namespace qv
