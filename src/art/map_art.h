#pragma once
// The level map: tall themed sections with a winding road, the level buttons (passed, active,
// locked), their stars, the player's default avatar and the title's bubble cluster.

#include <string>
#include <vector>

#include "art/canvas.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace qv::art {

inline constexpr int kMapSections = 7;

// How far the road swings to either side of the middle, as a share of the section's width: the
// outer strips stay free for the map's side buttons, which the buttons on the road scroll past.
inline constexpr float kMapRoadSwing = 0.26f;

// The road through one section, bottom to top, in shares of the section (0..1 both ways). Every
// section's road starts and ends in the middle of its edge, so stacked sections join up.
const std::vector<Vector2>& MapRoadHandles();

void PaintMapSection(Canvas& c, int section);
enum class MapButtonLook { Passed, Active, Locked };
void PaintMapButton(Canvas& c, MapButtonLook look);
void PaintMapStar(Canvas& c, bool full);
void PaintDefaultAvatar(Canvas& c);
// With infinite, the lying eight of unlimited lives across it.
void PaintHeart(Canvas& c, bool infinite = false);
void PaintCoin(Canvas& c);

// The sprite names this file paints, and the painting by name (nullptr for other names).
const std::vector<std::string>& MapSpriteNames();
SpritePtr PaintMapSprite(const std::string& name);

}  // namespace qv::art
