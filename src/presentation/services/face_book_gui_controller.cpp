/*
 * Hands ANDROID_RATE_URL to OpenUrl on a click, unless it is empty.
 */
#include "presentation/services/face_book_gui_controller.h"

#include "platform/open_url.h"

namespace qv {

void FaceBookGUIController::Click() {
    if (!ANDROID_RATE_URL.empty()) OpenUrl(ANDROID_RATE_URL);
}

}  // namespace qv
