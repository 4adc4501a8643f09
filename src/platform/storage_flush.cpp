#include "platform/storage_flush.h"

namespace qv {

// Files on a real disk are kept by the write itself.
void FlushSavedFiles() {}

}  // namespace qv
