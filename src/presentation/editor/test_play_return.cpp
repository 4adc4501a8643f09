/*
 * Shows a button that leads back to the editor while another scene runs, and lets Escape do the
 * same. The objects of the component and of the canvas are both kept alive across scene changes,
 * and Update compares the active scene with the editor's index each frame.
 */
#include "presentation/editor/test_play_return.h"

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "presentation/editor/editor_ui.h"

namespace qv {

namespace {
// Half the width plus 10 puts the centre at x = 128, which leaves a gap of 10 at the left edge.
constexpr Vector2 kButtonSize{236.0f, 48.0f};
// Middle left: below the rows of most levels, above the launcher and the booster buttons.
constexpr Vector2 kButtonCentre{kButtonSize.x / 2.0f + 10.0f, 560.0f};
constexpr const char* kPicture = "button_blue";
}  // namespace

void TestPlayReturn::Update() {
    const bool inEditor = GetRuntime().ActiveSceneIndex() == editorSceneIndex;
    // This component sits on its own object, not on the button, so it keeps running while the
    // button is inactive.
    if (GameObject* b = button.Get(); b && b->ActiveSelf() == inEditor) b->SetActive(!inEditor);
    if (UIImage* i = image.Get(); i && !i->sprite && !inEditor) i->sprite = LookupSprite(kPicture);
    if (!inEditor && GetRuntime().GetInput().GetKeyDown(Key::Escape) && backToEditor) backToEditor();
}

TestPlayReturn& CreateTestPlayReturn(Runtime& rt, int editorSceneIndex, std::function<void()> backToEditor) {
    GameObject& root = rt.CreateObject("TestPlayReturn");
    rt.KeepAlive(&root);
    auto* back = root.AddComponent<TestPlayReturn>();
    back->editorSceneIndex = editorSceneIndex;
    // Copied, because the same callback is moved into the button below.
    back->backToEditor = backToEditor;

    // Above every window of the level.
    Canvas& canvas = CreateCanvas(rt, "TestPlayReturnCanvas", 100);
    canvas.referenceResolution = {720.0f, 1280.0f};
    rt.KeepAlive(&canvas.gameObject());
    Button& button = AddEditorButton(rt, canvas.gameObject(), "Back to editor", kButtonSize, kButtonCentre,
                                     std::move(backToEditor), kPicture);
    back->button = &button.gameObject();
    back->image = button.gameObject().GetComponent<UIImage>();
    return *back;
}

}  // namespace qv
