#pragma once
// Lets the host of the game ask what it shows. In the browser the page's scripts (the browser
// tests) call the probe and read the text it returns; the desktop has no such host and keeps none.

#include <functional>
#include <string>

namespace qv {

// Installs the probe (nullptr removes it).
void SetHostProbe(std::function<std::string()> probe);

}  // namespace qv
