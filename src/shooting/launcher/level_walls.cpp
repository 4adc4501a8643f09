#include "shooting/launcher/level_walls.h"

#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/runtime.h"

namespace qv {

namespace {
constexpr float kWallHalfHeight = 500.0f;

GameObject* MakeWall(Runtime& rt, const char* name, float x) {
    GameObject& g = rt.CreateObject(name);
    g.SetPosition({x, 0.0f, 0.0f});
    g.AddComponent<EdgeCollider2D>()->points = {{0.0f, -kWallHalfHeight}, {0.0f, kWallHalfHeight}};
    return &g;
}
}  // namespace

LevelWalls CreateLevelWalls(Runtime& rt, const MatchGrid& grid) {
    // A full row spans cOffset .. cOffset + (horSize - 1) xStep between centres; the walls touch
    // the outer bubbles' sides.
    const GameObject* parent = grid.CellsParent.Get();
    const float x0 = parent ? parent->Position().x : 0.0f;
    const float left = x0 + grid.cOffset - grid.BubleRadius;
    const float right =
        x0 + grid.cOffset + grid.xStep * static_cast<float>(grid.horSize - 1) + grid.BubleRadius;
    return {MakeWall(rt, "LeftWall", left), MakeWall(rt, "RightWall", right)};
}

}  // namespace qv
