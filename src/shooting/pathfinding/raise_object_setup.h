#pragma once
// The climbing creature as a level scene holds it: a hidden object below the field with its
// picture, handed to the board as its climbing object. The creature's target shows and starts it
// on levels where it is the mission.

namespace qv {

class GameBoard;
class PFRaiseObject;
class Runtime;

struct RaiseObjectSettings {
    // Where the entrance starts, in world units (below the launcher, at the left).
    float startX = -2.2f;
    float startY = -5.6f;
    // Walking speed in grid units per second: about three cells a second.
    float speed = 1.5f;
    // Two cells wide, as the passability rule assumes.
    float width = 0.95f;
    const char* picture = "climber";
};

PFRaiseObject* CreateRaiseObject(Runtime& rt, GameBoard& board, const RaiseObjectSettings& settings = {});

}  // namespace qv
