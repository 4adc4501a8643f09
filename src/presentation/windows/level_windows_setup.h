#pragma once
// One call that gives a level scene its windows: the popup canvas with the GuiController (and the
// scene's pointer routing when it has none yet), the message, victory, failure, almost-lost,
// mission, coin-shop and life-shop templates, and what the board's fields take.

#include <functional>
#include <memory>

#include "platform/template.h"
#include "presentation/windows/level_window_context.h"
#include "presentation/windows/window_templates.h"

namespace qv {

class GameObject;
class GuiController;
class IAdsService;
class IAnalyticsLog;
class IPopups;
class MatchPlayer;
class Runtime;
class WinController;

struct LevelWindowsSettings {
    MatchPlayer* player = nullptr;
    WinController* winController = nullptr;
    GameObject* board = nullptr;
    // Unset: the program's AdsControl, else an owned NoAds (every rewarded video fails).
    IAdsService* ads = nullptr;
    IAnalyticsLog* analytics = nullptr;
    // Scene changes by build index (1 map, 2 level, 3 after the last level).
    std::function<void(int buildIndex)> loadScene;
    // Unset: the sound manager's music stops and resumes.
    std::function<void()> forceStopMusic;
    std::function<void()> playCurrentMusic;
    std::function<void(const std::string& clip)> playSound;
    std::function<std::vector<MissionCharacter>()> levelCharacters;
    AlmostOfferSettings almost;
    // Above the play field and its header.
    int canvasSortingOrder = 50;
};

struct LevelWindows {
    GuiController* gui = nullptr;
    // For GameBoard::popups, GameBoard::missionWindow and GameBoard::almostPU.
    IPopups* popups = nullptr;
    Template missionWindow;
    Template almostPU;
    std::shared_ptr<LevelWindowContext> context;
};

LevelWindows InstallLevelWindows(Runtime& rt, const LevelWindowsSettings& settings);

// What every scene's windows get from the program, where the scene set nothing else: the
// advertising service (or, without one, a stand-in on the controller whose videos fail), the music
// paused around an advertisement, the scene's messages, and the standard open and close sounds.
void UseProgramServices(GuiController& gui, LevelWindowContext& context);

}  // namespace qv
