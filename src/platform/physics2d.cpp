#include "platform/physics2d.h"

namespace qv {

void Physics2D::Step(float) {}

}  // namespace qv
