#pragma once
// The level list a level tool works on: --levels (default: the shipped list) with the catalog of
// --catalog (default: the shipped one).

#include <memory>
#include <string>

namespace qv {

class Flags;
class GameConstructSet;

// The list, or nullptr with one message in `error`.
std::shared_ptr<GameConstructSet> LoadLevelListFromFlags(const Flags& flags, std::string& error);

}  // namespace qv
