/*
 * Lays out the level row, the tool row and the status line at the panel's bottom. Captions and
 * status read the session each time their callables run, and the buttons forward to the
 * LevelEditor, so no editing state is kept here. The callables hold raw pointers to the editor and
 * session, which must outlive them.
 */
#include "presentation/editor/editor_toolbar.h"

#include <string>

#include "levelplay/data/level_construct_set.h"
#include "platform/ui/ui_text.h"
#include "presentation/editor/editor_session.h"
#include "presentation/editor/editor_ui.h"
#include "presentation/editor/level_editor.h"

namespace qv {

namespace {

constexpr float kSmall = 44.0f;

// Indices count from 0 and the caption from 1: index 2 of 7 with edits reads "Level 3/7*". The
// star costs a fresh snapshot of the level on every call.
std::string LevelCaption(const EditorSession& s) {
    // A star while the level holds edits its file does not.
    return "Level " + std::to_string(s.LevelIndex() + 1) + "/" + std::to_string(s.LevelCount()) +
           (s.Unsaved(s.LevelIndex()) ? "*" : "");
}

}  // namespace

void BuildEditorToolbar(Runtime& rt, GameObject& panel, LevelEditor& editor, EditorToolbarSettings s) {
    EditorSession* session = editor.session;
    if (!session) return;
    LevelEditor* e = &editor;
    const Vector2 small{kSmall, kSmall};
    const float y = s.levelRowY;

    // The index is read when the button is pressed and passed on unchecked: on the first level
    // this asks for -1, so the ends of the list have to be handled behind the call.
    AddEditorButton(rt, panel, "<", small, {30, y},
                    [e, session] { e->SelectLevel(session->LevelIndex() - 1); });
    AddEditorText(rt, panel, "LevelCaption", [session] { return LevelCaption(*session); }, {130, 40},
                  {122, y});
    AddEditorButton(rt, panel, ">", small, {214, y},
                    [e, session] { e->SelectLevel(session->LevelIndex() + 1); });

    // Looks the level up on each call instead of keeping its pointer, which would go stale once
    // another level is selected or this one removed.
    auto level = [session]() -> LevelConstructSet* { return session->Level(); };
    AddEditorText(rt, panel, "Rows",
                  [level] { return "Rows " + std::to_string(level() ? level()->VertSize() : 0); }, {110, 40},
                  {300, y});
    AddEditorButton(rt, panel, "-", small, {372, y}, [e] { e->Resize(-1, 0); });
    AddEditorButton(rt, panel, "+", small, {420, y}, [e] { e->Resize(1, 0); });
    AddEditorText(rt, panel, "Cols",
                  [level] { return "Cols " + std::to_string(level() ? level()->HorSize() : 0); }, {100, 40},
                  {500, y});
    AddEditorButton(rt, panel, "-", small, {568, y}, [e] { e->Resize(0, -1); });
    AddEditorButton(rt, panel, "+", small, {616, y}, [e] { e->Resize(0, 1); });
    AddEditorButton(rt, panel, "BG", small, {680, y}, [e] { e->StepBackground(1); });

    const float t = s.toolRowY;
    // Buttons 104 wide at centres 116 apart leave gaps of 12. Play sits 132 after Remove, so a
    // wider gap of 28 sets Play and Save apart.
    const Vector2 wide{104, 48};
    AddEditorButton(rt, panel, "Undo", wide, {60, t}, [e] { e->Undo(); });
    AddEditorButton(rt, panel, "Redo", wide, {176, t}, [e] { e->Redo(); });
    AddEditorButton(rt, panel, "New", wide, {292, t}, [e] { e->AddLevel(); });
    AddEditorButton(
        rt, panel, "Remove", wide, {408, t}, [e] { e->RemoveLevel(); }, "button_red");
    AddEditorButton(
        rt, panel, "Play", wide, {540, t}, [e] { e->TestPlay(); }, "button");
    AddEditorButton(
        rt, panel, "Save", wide, {656, t}, [e] { e->Save(); }, "button");

    // At the default width of 720 the line is 700 wide and centred at 360, which leaves a margin
    // of 10 on each side.
    UIText& status = AddEditorText(
        rt, panel, "Status", [session] { return session->Status(); }, {s.panelWidth - 20.0f, 40},
        {s.panelWidth / 2.0f, s.statusY}, 20.0f);
    // Save faults can make a long message, so it may break into lines instead of running on in
    // one.
    status.wrap = true;
}

}  // namespace qv
