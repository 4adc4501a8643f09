#pragma once
// The store used when nothing can be saved: it works for the whole run and forgets on exit.

#include "platform/memory_prefs.h"

namespace qv {

class UnsavedPrefs final : public MemoryPrefs {
public:
    bool CanSave() const override { return false; }
};

}  // namespace qv
