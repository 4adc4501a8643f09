#pragma once
// Clips the element's children to its rectangle, in drawing and in taking the pointer (the
// viewport of a scroll view: rows scrolled out of it can be neither seen nor pressed).

#include "platform/component.h"

namespace qv {

class RectMask final : public Component {};

}  // namespace qv
