/*
 * Builds the balls that boosters and characters shoot. MakeTemplate packs a behaviour name, a
 * picture and a radius into a Template whose function makes the object later, each time a ball is
 * wanted. That function sizes the picture and the collider from the grid in play, then has
 * AddBoosterFunc attach the behaviour chosen by name.
 */
#include "shooting/boosters/booster_ball.h"

#include "levelplay/data/booster_kind.h"
#include "levelplay/grid/grid_cell_factory.h"
#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "shooting/boosters/booster_funcs.h"

namespace qv {

// The names are compared exactly, so at most one behaviour is added. The radius reaches only the
// four kinds that have such a field and is ignored for the others. An unknown name logs a warning
// and returns null.
BoosterFunc* AddBoosterFunc(GameObject& ball, const std::string& behaviour, int radius) {
    BoosterFunc* f = nullptr;
    // Generic because each of these classes declares its own radius; it must be set through the
    // concrete type before the pointer becomes a BoosterFunc.
    auto withRadius = [&](auto* b) {
        b->radius = radius;
        return b;
    };
    if (behaviour == "BoosterFuncArmageddon") f = ball.AddComponent<BoosterFuncArmageddon>();
    if (behaviour == "BoosterFuncEye") f = ball.AddComponent<BoosterFuncEye>();
    if (behaviour == "BoosterFuncFireball") f = ball.AddComponent<BoosterFuncFireball>();
    if (behaviour == "BoosterFuncLineburst") f = ball.AddComponent<BoosterFuncLineburst>();
    if (behaviour == "BoosterFuncMulticolor") f = ball.AddComponent<BoosterFuncMulticolor>();
    if (behaviour == "BlastBallFunc") f = withRadius(ball.AddComponent<BlastBallFunc>());
    if (behaviour == "RainbowBallFunc") f = withRadius(ball.AddComponent<RainbowBallFunc>());
    if (behaviour == "StraightBlastBallFunc") f = withRadius(ball.AddComponent<StraightBlastBallFunc>());
    if (behaviour == "HeavyBallFunc") f = ball.AddComponent<HeavyBallFunc>();
    if (behaviour == "ThrowingBallFunc") f = withRadius(ball.AddComponent<ThrowingBallFunc>());
    if (f) {
        f->name = behaviour;
    } else {
        Log::Warn("unknown ball behaviour '", behaviour, "'");
    }
    return f;
}

namespace BoosterBall {

namespace {

// The ball matches the bubbles of the grid in play.
float BallRadius() {
    const MatchGrid* g = BoosterFunc::CurrentGrid();
    // Without a grid, or with a grid whose radius is not yet positive, the default keeps the ball
    // from having no size.
    return g && g->BubleRadius > 0.0f ? g->BubleRadius : GridCellFactory::kDefaultCellRadius;
}

}  // namespace

Template MakeTemplate(const std::string& behaviour, const std::string& picture, int radius) {
    // The strings are captured by value, so the template stays usable after the caller's arguments
    // are gone. The captured radius is the reach of the behaviour, not the size of the ball.
    return {behaviour, [behaviour, picture, radius](GameObject* parent) -> GameObject& {
                GameObject& g =
                    Runtime::Current().CreateObject(picture.empty() ? behaviour : picture, parent);
                // Read when the ball is made, not when the template is, so one template follows a
                // change of grid. A bubble radius of 0.25 gives a picture 0.5 wide and high.
                const float r = BallRadius();
                auto* sr = g.AddComponent<SpriteRenderer>();
                sr->sprite = LookupSprite(picture);
                sr->size = {2.0f * r, 2.0f * r};
                auto* circle = g.AddComponent<CircleCollider2D>();
                circle->radius = r;
                circle->isTrigger = true;
                AddBoosterFunc(g, behaviour, radius);
                return g;
            }};
}

Template MakeTemplate(const BoosterKind& kind) {
    return MakeTemplate(kind.ballTemplate, kind.picture, kind.radius);
}

}  // namespace BoosterBall
}  // namespace qv
