#pragma once
// Where the authored data (catalog.json, levels.json, levels/) is: next to an installed binary
// (../share/qvbubbles/content), beside the binary (content/), or the source tree it was built from.
// Empty when none holds a catalog. $QVBUBBLES_CONTENT_DIR overrides all of them.

#include <string>

namespace qv {

std::string DefaultContentDir();

}  // namespace qv
