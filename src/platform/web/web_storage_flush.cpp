#include <emscripten.h>

#include "platform/storage_flush.h"

namespace qv {

// The page's script (web/saves.js) copies the data folder to IndexedDB, one copy at a time; a
// write during a copy asks for one more copy after it, so the last write is always kept.
void FlushSavedFiles() {
    EM_ASM({
        if (Module.qvFlushSaves) Module.qvFlushSaves();
    });
}

}  // namespace qv
