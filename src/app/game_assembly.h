#pragma once
// What the program builds before its first frame: the shipped level list, the outside services
// and the five scenes with their options. The window, the headless run and the tests of the
// assembled game all start from this, so a test sees the same wiring a player does.

#include <functional>
#include <memory>

#include "app/services_session.h"
#include "levelplay/data/load_result.h"

namespace qv {

class GameConstructSet;
class Runtime;
class SoundLibrary;

// The catalog and the level list from the content folder.
LoadResult<std::shared_ptr<GameConstructSet>> LoadShippedLevels();

struct GameAssemblyOptions {
    int level = 0;               // 1-based level to open; 0: the player's next level
    bool scriptedLevel = false;  // a simulator script plays the level: open it straight in play
    bool uiScript = false;       // a ui script walks through the scenes: keep the windows
    ServicesOptions services;
    // The synthesised clips (window only); the scenes get the sound manager with them.
    SoundLibrary* sounds = nullptr;
    std::string dataDir;  // the resolved data folder (analytics file)
};

class GameAssembly {
public:
    // The runtime has its seed and its preference store already: the profile reads it here.
    GameAssembly(Runtime& rt, std::shared_ptr<GameConstructSet> levels, const GameAssemblyOptions& options);
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;

    // The settings window's colour-blind switch reaches the art through this while it exists.
    void SetSymbolsHook(std::function<void(bool)> hook) { *symbolsHook_ = std::move(hook); }

private:
    std::unique_ptr<SessionServices> services_;
    std::shared_ptr<std::function<void(bool)>> symbolsHook_ = std::make_shared<std::function<void(bool)>>();
};

}  // namespace qv
