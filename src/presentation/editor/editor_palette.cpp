/*
 * Builds a grid of brush buttons from the catalog and a label naming the chosen one. A press only
 * sets the session's brush; each button's frame and the label compare their ids with that brush
 * themselves, so the buttons need not know about each other. The row count goes back to the
 * caller.
 */
#include "presentation/editor/editor_palette.h"

#include <string>
#include <vector>

#include "levelplay/data/game_objects_set.h"
#include "platform/game_object.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "presentation/editor/editor_session.h"
#include "presentation/editor/editor_ui.h"
#include "presentation/editor/level_editor.h"

namespace qv {

namespace {

const Color kChosen = Color::Hex(0xFFD54A);
// Room the brush's name needs beside the last buttons, in buttons.
constexpr int kNameSlots = 5;

// Shows the frame while its brush is the chosen one.
class BrushFrame final : public Component {
public:
    EditorSession* session = nullptr;
    int brush = kEraserBrush;
    Ref<UIImage> frame;

protected:
    // The brush is compared on every update instead of on an event, so a choice made outside the
    // palette lights the right frame too. With no session the frame stays clear.
    void Update() override {
        if (UIImage* f = frame.Get())
            f->color = (session && session->Brush() == brush) ? kChosen : Color::Clear();
    }
};

struct Entry {
    int id;
    std::string picture;
    std::string name;
};

// What the palette calls a kind: the catalog's name, else its picture's.
std::string NameOf(const GridObjectKind& k) {
    return k.name.empty() ? k.picture : k.name;
}

// The order here fixes each button's place in the grid: the eraser first, then main objects, then
// overlays. The eraser has no catalog entry, so it gets its name here and an empty picture.
std::vector<Entry> Entries(GameObjectsSet& catalog) {
    std::vector<Entry> out{{kEraserBrush, "", "eraser"}};
    for (const auto& k : catalog.MainObjects()) out.push_back({k.id, k.picture, NameOf(k)});
    for (const auto& k : catalog.OverlayObjects())
        out.push_back({k.id, k.picture, NameOf(k) + " (on a bubble)"});
    return out;
}

}  // namespace

// perRow must be at least 1, since it is used as a divisor. Without a session nothing is built and
// 0 rows are reported.
int BuildEditorPalette(Runtime& rt, GameObject& panel, LevelEditor& editor, EditorPaletteSettings s) {
    EditorSession* session = editor.session;
    if (!session) return 0;
    std::vector<Entry> entries = Entries(session->Catalog());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // With the default settings, entry 13 falls in column 1 of row 1, centred at x 34 + 58 =
        // 92 and y 390 - 58 = 332. Rows go down the panel, so y shrinks.
        const int col = static_cast<int>(i) % s.perRow, row = static_cast<int>(i) / s.perRow;
        Vector2 centre{s.left + s.spacing * static_cast<float>(col),
                       s.firstRowY - s.spacing * static_cast<float>(row)};
        const Entry e = entries[i];
        RectTransform& frame = CreateUIElement(rt, "Brush " + std::to_string(e.id), panel);
        // By default the frame is 56 wide in a 58 wide cell and the button on it 52, which leaves
        // a rim of 2 on each side to show the colour.
        frame.Anchor({0.0f, 0.0f}, {s.spacing - 2.0f, s.spacing - 2.0f}, centre);
        auto* frameImage = frame.gameObject().AddComponent<UIImage>();
        frameImage->raycastTarget = false;
        auto* mark = frame.gameObject().AddComponent<BrushFrame>();
        mark->session = session;
        mark->brush = e.id;
        mark->frame = frameImage;
        const Vector2 size{s.buttonSize, s.buttonSize};
        const Vector2 middle{(s.spacing - 2.0f) / 2.0f, (s.spacing - 2.0f) / 2.0f};
        // The id is captured by value because the entry ends with this turn of the loop.
        auto choose = [session, id = e.id] { session->SetBrush(id); };
        if (e.id == kEraserBrush) {
            AddEditorButton(rt, frame.gameObject(), "X", size, middle, choose, "button_red");
        } else {
            AddEditorButton(rt, frame.gameObject(), "", size, middle, choose, e.picture);
        }
    }
    // The chosen brush by name, beside the last buttons (or on a row of its own when they fill it).
    const int count = static_cast<int>(entries.size());
    // Rounds up to whole rows; the eraser guarantees at least one entry. With 12 per row, 17
    // entries use 5 places of row 2 and leave 7 for the name. 20 entries leave only 4, so the name
    // moves to a third row.
    int rows = (count + s.perRow - 1) / s.perRow;
    int used = count - (rows - 1) * s.perRow;
    if (s.perRow - used < kNameSlots) {
        ++rows;
        used = 0;
    }
    const float width = s.spacing * static_cast<float>(s.perRow - used) - 8.0f;
    // Starts 8 past the last used cell: with 5 used and the default settings, the label is 398
    // wide and centred at 502, so it runs from 303 to 701.
    const float x = s.left - s.spacing * 0.5f + s.spacing * static_cast<float>(used) + 8.0f + width * 0.5f;
    const float y = s.firstRowY - s.spacing * static_cast<float>(rows - 1);
    AddEditorText(
        rt, panel, "BrushName",
        [session, entries] {
            for (const Entry& e : entries)
                if (e.id == session->Brush()) return "Brush: " + e.name;
            return std::string("Brush: ?");
        },
        {width, s.spacing}, {x, y}, 24.0f);
    return rows;
}

}  // namespace qv
