#include "presentation/editor/test_play_return.h"

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "presentation/editor/editor_ui.h"

namespace qv {

namespace {
constexpr Vector2 kButtonSize{220.0f, 52.0f};
}  // namespace

void TestPlayReturn::Update() {
    const bool inEditor = GetRuntime().ActiveSceneIndex() == editorSceneIndex;
    if (GameObject* b = button.Get(); b && b->ActiveSelf() == inEditor) b->SetActive(!inEditor);
    if (!inEditor && GetRuntime().GetInput().GetKeyDown(Key::Escape) && backToEditor) backToEditor();
}

TestPlayReturn& CreateTestPlayReturn(Runtime& rt, int editorSceneIndex, std::function<void()> backToEditor) {
    GameObject& root = rt.CreateObject("TestPlayReturn");
    rt.KeepAlive(&root);
    auto* back = root.AddComponent<TestPlayReturn>();
    back->editorSceneIndex = editorSceneIndex;
    back->backToEditor = backToEditor;

    // Above every window of the level, in the top-left corner below the header's coins.
    Canvas& canvas = CreateCanvas(rt, "TestPlayReturnCanvas", 100);
    canvas.referenceResolution = {720.0f, 1280.0f};
    rt.KeepAlive(&canvas.gameObject());
    Button& button =
        AddEditorButton(rt, canvas.gameObject(), "Back to editor", kButtonSize,
                        {kButtonSize.x / 2.0f + 12.0f, 1280.0f - 130.0f}, std::move(backToEditor));
    back->button = &button.gameObject();
    return *back;
}

}  // namespace qv
