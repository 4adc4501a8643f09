#pragma once
// The mission fields of the edited level: its description (typed after "Aa"), moves, time,
// target kind and target count, each with its step buttons.

namespace qv {

class GameObject;
class LevelEditor;
class Runtime;

struct EditorMissionSettings {
    float descriptionY = 285.0f;  // centres from the panel's bottom, in design pixels
    float limitsY = 240.0f;
    float targetY = 192.0f;
};

void BuildEditorMissionFields(Runtime& rt, GameObject& panel, LevelEditor& editor,
                              EditorMissionSettings settings = {});

}  // namespace qv
