#include <emscripten.h>

#include "platform/text_entry.h"

namespace qv {

namespace {
bool gWanted = false;
}

// The page's script (web/text_entry.js) keeps a hidden text field for the phone's keyboard.
void WantTypedText(bool wanted) {
    gWanted = wanted;
    EM_ASM(
        {
            if (Module.qvWantTypedText) Module.qvWantTypedText(Boolean($0));
        },
        wanted ? 1 : 0);
}

bool TypedTextWanted() {
    return gWanted;
}

}  // namespace qv
