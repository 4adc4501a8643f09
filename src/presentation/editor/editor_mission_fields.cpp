/*
 * Lays out the description, moves, time, target and count rows on the editor's panel. Captions are
 * passed as callables that read the session whenever they run, so a change to the level needs no
 * push from here, while the buttons only hand a step to the LevelEditor. Both kinds keep raw
 * pointers to the editor or its session, so those must live as long as the callables can run.
 */
#include "presentation/editor/editor_mission_fields.h"

#include <string>

#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/game_target_kind.h"
#include "levelplay/data/level_construct_set.h"
#include "presentation/editor/editor_session.h"
#include "presentation/editor/editor_ui.h"
#include "presentation/editor/level_editor.h"

namespace qv {

namespace {

constexpr float kSmall = 44.0f;
// Steps of the buttons: single moves, and time in steps of ten seconds.
constexpr int kMoveStep = 1;
constexpr int kTimeStep = 10;

// Without a level the caption is "Target -". A level whose target finds no kind in the catalog
// shows the raw id instead, so the unmatched number stays visible.
std::string TargetCaption(EditorSession& s) {
    LevelConstructSet* level = s.Level();
    if (!level) return "Target -";
    const MissionConstruct& m = level->LevelMission();
    const GameTargetKind* t = m.GetGameTarget(s.Catalog());
    if (!t) return "Target none (" + std::to_string(m.gameTargetID) + ")";
    return std::string("Target ") + ToString(t->kind);
}

// The reader runs only when there is a level: a moves limit of 25 gives "Moves 25", no level gives
// "Moves -".
template <class Read>
std::string Field(EditorSession& s, const char* caption, Read read) {
    LevelConstructSet* level = s.Level();
    return std::string(caption) + " " +
           (level ? std::to_string(read(level->LevelMission())) : std::string("-"));
}

}  // namespace

void BuildEditorMissionFields(Runtime& rt, GameObject& panel, LevelEditor& editor, EditorMissionSettings s) {
    EditorSession* session = editor.session;
    if (!session) return;
    LevelEditor* e = &editor;
    const Vector2 small{kSmall, kSmall};

    AddEditorText(rt, panel, "Description",
                  [session, e]() -> std::string {
                      // While the description is being typed, the draft is shown with "|" as its
                      // caret; otherwise the level's own text appears in quotes. The level is
                      // looked up on each call, so the caption follows the selection.
                      if (e->EditingDescription()) return e->DescriptionDraft() + "|";
                      return session->Level() ? "\"" + session->Level()->LevelMission().Description() + "\""
                                              : "";
                  },
                  {620, 40}, {322, s.descriptionY});
    AddEditorButton(rt, panel, "Aa", {56, kSmall}, {680, s.descriptionY}, [e] { e->EditDescription(); });

    float y = s.limitsY;
    // Sizes come before centres: a 150 wide caption centred at 90 ends at 165, and the 44 wide "-"
    // centred at 190 starts at 168. Changing one width means checking its neighbours.
    AddEditorText(rt, panel, "Moves",
                  [session] {
                      return Field(*session, "Moves",
                                   [](const MissionConstruct& m) { return m.movesConstrain; });
                  },
                  {150, 40}, {90, y});
    AddEditorButton(rt, panel, "-", small, {190, y}, [e] { e->AddMoves(-kMoveStep); });
    AddEditorButton(rt, panel, "+", small, {238, y}, [e] { e->AddMoves(kMoveStep); });
    AddEditorText(
        rt, panel, "Time",
        [session] {
            // The unit is added outside Field, so with no level this reads "Time - s".
            return Field(*session, "Time", [](const MissionConstruct& m) { return m.timeConstrain; }) + " s";
        },
        {160, 40}, {380, y});
    AddEditorButton(rt, panel, "-", small, {490, y}, [e] { e->AddTime(-kTimeStep); });
    AddEditorButton(rt, panel, "+", small, {538, y}, [e] { e->AddTime(kTimeStep); });

    // Reusing y is harmless to the rows above, because no callback captures it.
    y = s.targetY;
    AddEditorButton(rt, panel, "<", small, {30, y}, [e] { e->StepTarget(-1); });
    AddEditorText(rt, panel, "Target", [session] { return TargetCaption(*session); }, {300, 40}, {210, y});
    AddEditorButton(rt, panel, ">", small, {390, y}, [e] { e->StepTarget(1); });
    AddEditorText(rt, panel, "Count",
                  [session] {
                      return Field(*session, "Count",
                                   [](const MissionConstruct& m) { return m.gameTargetCount; });
                  },
                  {130, 40}, {500, y});
    AddEditorButton(rt, panel, "-", small, {590, y}, [e] { e->AddTargetCount(-1); });
    AddEditorButton(rt, panel, "+", small, {638, y}, [e] { e->AddTargetCount(1); });
}

}  // namespace qv
