#pragma once
// The palette: the eraser and one button per bubble and overlay kind of the catalog, in catalog
// order, wrapping into rows. The chosen brush wears a gold frame and is named beside the buttons.

#include "platform/math.h"

namespace qv {

class GameObject;
class LevelEditor;
class Runtime;

struct EditorPaletteSettings {
    float buttonSize = 52.0f;
    float spacing = 58.0f;
    float left = 34.0f;        // centre of the first button from the panel's left edge
    float firstRowY = 390.0f;  // centre of the first row from the panel's bottom
    int perRow = 12;
};

// Returns the number of rows used.
int BuildEditorPalette(Runtime& rt, GameObject& panel, LevelEditor& editor,
                       EditorPaletteSettings settings = {});

}  // namespace qv
