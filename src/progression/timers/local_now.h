#pragma once
// "Now" on the device's local wall clock, as every persistent timer reads it: the running
// runtime's clock (manual in tests), or the system clock when no runtime exists.

#include "platform/clock.h"

namespace qv {

LocalDateTime LocalNow();

}  // namespace qv
