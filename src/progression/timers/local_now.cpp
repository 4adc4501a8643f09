/*
 * Looks the runtime up on each call, so a timer follows whichever one is current.
 */
#include "progression/timers/local_now.h"

#include "platform/runtime.h"

namespace qv {

LocalDateTime LocalNow() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->Clock().Now() : WallClock::SystemNow();
}

}  // namespace qv
