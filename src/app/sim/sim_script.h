#pragma once
// The simulator's script: a JSON array of actions played one after another, each started when the
// board is back in its shooting state.
//   {"aim": [x, y]}          finger down at that world point, held one frame, lifted
//   {"aimCell": [row, col]}  the same at that cell's centre
//   {"angle": degrees}       direction from the launcher (90 = straight up), 6 units away
//   {"touch": [[x, y], ...]} a finger path, one point a frame, then lifted
//   {"swap": true}           tap the launcher bubble
//   {"wait": seconds}        let the game run
//   {"booster": id}          press that booster's button before the next shot

#include <string>
#include <vector>

#include "levelplay/data/load_result.h"
#include "platform/math.h"

namespace qv {

struct SimAction {
    enum class Kind { Aim, AimCell, Angle, Touch, Swap, Wait, Booster };
    Kind kind = Kind::Wait;
    Vector2 point;              // Aim
    int row = 0, column = 0;    // AimCell
    float value = 0.0f;         // Angle (degrees) or Wait (seconds)
    int id = 0;                 // Booster
    std::vector<Vector2> path;  // Touch
};

// One message naming the file, the action and the fault on failure.
LoadResult<std::vector<SimAction>> ParseSimScript(const std::string& text, const std::string& fileName);
// The same from a file; a file that cannot be read gives its own message.
LoadResult<std::vector<SimAction>> LoadSimScriptFile(const std::string& path);

}  // namespace qv
