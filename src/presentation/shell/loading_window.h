#pragma once
// The loading window: a panel titled "Loading..." with one progress bar the scene loader fills.

#include "platform/template.h"

namespace qv {

inline constexpr const char* kLoadingWindowDescription = "loading";

Template LoadingWindowTemplate();

}  // namespace qv
