#include "platform/text_entry.h"

namespace qv {

namespace {
bool gWanted = false;
}

// The desktop's keyboard types into the window whenever it has the focus.
void WantTypedText(bool wanted) {
    gWanted = wanted;
}

bool TypedTextWanted() {
    return gWanted;
}

}  // namespace qv
