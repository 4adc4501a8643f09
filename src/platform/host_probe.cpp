#include "platform/host_probe.h"

namespace qv {

// Nothing outside the program asks on the desktop: tests there look at the runtime itself.
void SetHostProbe(std::function<std::string()>) {}

}  // namespace qv
