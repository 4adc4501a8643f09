/*
 * Each Update looks up whichever reference is still missing, then waits until both exist.
 */
#include "presentation/shell/canvas_set_cam.h"

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"

namespace qv {

void CanvasSetCam::Update() {
    if (!cam) cam = Camera::Main();
    if (!canvas) canvas = gameObject().GetComponent<Canvas>();
    Canvas* c = canvas.Get();
    Camera* camera = cam.Get();
    if (!c || !camera) {
        Log::Debug("Camera not set to canvas, canvas component not found");
        return;
    }
    // A canvas that already has a camera keeps it, which also ends the work on later frames.
    if (c->worldCamera) return;
    c->worldCamera = camera;
    Log::Debug("Camera set complete");
}

}  // namespace qv
