#pragma once
// The level's head-up display in one call: a canvas with the header (score counter and strip,
// three star slots, the moves or time left, the level target's counter) along the top and the
// footer with the booster buttons along the bottom. The board enables and disables both
// through IControlActivity.

#include <memory>

#include "levelplay/board/board_services.h"
#include "presentation/hud/footer_gui_controller.h"

namespace qv {

class Canvas;
class GameObjectsSet;
class GUIObjectTargetHelper;
class LimitWarning;
class HeaderGUIController;
class MatchPlayer;
class MovesGUIController;
class Runtime;
class WinController;

struct LevelHudSettings {
    int sortingOrder = 10;
    // Canvas units of the 540 x 960 design size.
    float headerHeight = 120.0f;
    float footerHeight = 100.0f;
    bool showFooter = true;
    // The booster buttons; without it the footer stays empty.
    FooterGUIController::ButtonFactory createBoosterButton;
    // The catalog of the boosters; the profile's catalog unless set.
    std::shared_ptr<GameObjectsSet> goSet;
};

struct LevelHud {
    Canvas* canvas = nullptr;
    HeaderGUIController* header = nullptr;
    FooterGUIController* footer = nullptr;
    MovesGUIController* moves = nullptr;
    GUIObjectTargetHelper* target = nullptr;
    // Pulses the moves or time and plays its sound (the scene gives the clip) as the limit nears.
    LimitWarning* warning = nullptr;

    IControlActivity* HeaderActivity() const;
    IControlActivity* FooterActivity() const { return footer; }
};

// Either of profile and win controller may be null (the pieces that need it stay empty).
LevelHud BuildLevelHud(Runtime& rt, MatchPlayer* player, WinController* winController,
                       LevelHudSettings settings = {});

}  // namespace qv
