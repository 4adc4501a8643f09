#pragma once
// The tool bar: the level being edited (arrows, new, remove), its size and background, undo and
// redo, test-play and save, and the status line under them.

namespace qv {

class GameObject;
class LevelEditor;
class Runtime;

struct EditorToolbarSettings {
    float levelRowY = 140.0f;  // centres from the panel's bottom, in design pixels
    float toolRowY = 85.0f;
    float statusY = 30.0f;
    float panelWidth = 720.0f;
};

void BuildEditorToolbar(Runtime& rt, GameObject& panel, LevelEditor& editor,
                        EditorToolbarSettings settings = {});

}  // namespace qv
