#pragma once
// The side walls of the level scene: two edge colliders just outside the outer cells of the grid
// that reflect the aim. The scene and the tests build them the same way.

namespace qv {

class GameObject;
class MatchGrid;
class Runtime;

struct LevelWalls {
    GameObject* left = nullptr;
    GameObject* right = nullptr;
};

// Walls reach far above and below the field so that scrolling never uncovers an end.
LevelWalls CreateLevelWalls(Runtime& rt, const MatchGrid& grid);

}  // namespace qv
