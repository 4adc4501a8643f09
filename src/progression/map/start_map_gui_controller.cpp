/*
 * Turns the buttons under the map screen's object on or off as one and fills captions and pictures
 * handed in by the caller, passing over a null target.
 */
#include "progression/map/start_map_gui_controller.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace qv {

StartMapGuiController* StartMapGuiController::Instance() {
    return CurrentService<StartMapGuiController>();
}

void StartMapGuiController::Awake() {
    // The first controller to claim the service keeps it; a later one removes its whole game
    // object, not just this component.
    if (!GetRuntime().Services().Claim(this)) {
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void StartMapGuiController::SetControlActivity(bool activity) {
    for (Button* b : gameObject().GetComponentsInChildren<Button>(true)) b->interactable = activity;
}

void StartMapGuiController::SetTextString(UIText* caption, const std::string& text) {
    if (caption) caption->text = text;
}

void StartMapGuiController::SetImageSprite(UIImage* image, SpritePtr sprite) {
    if (image) image->sprite = std::move(sprite);
}

}  // namespace qv
