#pragma once
// Wiring boosters and the level character into a level scene: the catalog's boosters follow the
// launcher (activation loads the ball, a shot spends it), the free boosters of levels 4, 9 and 14,
// and the characters beside the launcher that throw their balls into it.

#include <string>
#include <vector>

namespace qv {

class BubblesShooter;
class GameCharacter;
class GameObjectsSet;
class IPopups;
class IWinController;
class Runtime;

struct CharacterSettings {
    std::string name = "Owl";
    std::string picture = "character_owl";
    std::string ballBehaviour = "HeavyBallFunc";
    // What the player calls the ball: the gauge's label, and the caption when it arrives.
    std::string ballName = "Heavy ball";
    std::string ballPicture = "character_ball";
    int ballRadius = 4;
    // Empty: every bubble kind the launcher can shoot charges it.
    std::vector<int> forceBallIDs;
    int FullForce = 20;
    int availableLevel = 0;
};

struct BoostersSetupConfig {
    // The catalog whose boosters are installed; unset: none (the level scene gives the profile's).
    GameObjectsSet* catalog = nullptr;
    // Opens the booster shop window; unset: the shop window is copied into the scene directly.
    IPopups* popups = nullptr;
    // The level's win controller, handed to the characters (they rest when the level ends).
    IWinController* winController = nullptr;
    std::vector<CharacterSettings> characters{CharacterSettings{}};
};

struct BoostersAndCharacter {
    std::vector<GameCharacter*> characters;
};

// Call after the launcher is configured and before the board starts it.
BoostersAndCharacter InstallBoostersAndCharacter(Runtime& rt, BubblesShooter* shooter,
                                                 const BoostersSetupConfig& config = {});

// The footer button's action for the booster with the id (the simulator's {"booster": id}): loads
// its ball, or cancels it when it is already loaded. True when the booster is active afterwards;
// false for an unknown id, none owned, or a level before boosters are allowed.
bool ActivateBoosterById(int id);

}  // namespace qv
