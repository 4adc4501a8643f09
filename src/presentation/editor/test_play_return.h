#pragma once
// The way back from a test-play: a "Back to editor" button in the corner (and the Escape key)
// while a scene other than the editor runs. It lives on a kept-alive object, so it is there in
// whichever scene the test-play leads to.

#include <functional>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class Runtime;
class UIImage;

class TestPlayReturn final : public Component {
public:
    int editorSceneIndex = -1;
    std::function<void()> backToEditor;
    Ref<GameObject> button;  // shown outside the editor only
    // The button is made before the pictures can be painted; it finds its picture when first shown.
    Ref<UIImage> image;

protected:
    void Update() override;
};

// Makes the kept-alive return object with its button.
TestPlayReturn& CreateTestPlayReturn(Runtime& rt, int editorSceneIndex, std::function<void()> backToEditor);

}  // namespace qv
