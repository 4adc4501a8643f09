#pragma once
// Gives its canvas the main camera once both exist (a canvas made before the camera, or in a scene
// that brings its camera later).

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class Camera;
class Canvas;

class CanvasSetCam final : public Component {
public:
    Ref<Camera> cam;
    Ref<Canvas> canvas;

protected:
    void Update() override;
};

}  // namespace qv
