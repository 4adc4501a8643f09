#pragma once
// Saved files normally reach the disk when written. In the browser the data folder lives in
// memory and is copied to the page's IndexedDB only when asked: FlushSavedFiles asks, after every
// write that must survive a reload or a closed tab.

namespace qv {

// Starts keeping what was written to the data folder; returns at once (the copy may finish later).
void FlushSavedFiles();

}  // namespace qv
