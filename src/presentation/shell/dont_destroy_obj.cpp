/*
 * On waking, asks the runtime to keep its object alive.
 */
#include "presentation/shell/dont_destroy_obj.h"

#include "platform/runtime.h"

namespace qv {

void DontDestroyObj::Awake() {
    GetRuntime().KeepAlive(&gameObject());
}

}  // namespace qv
