/*
 * Assembles the climber as two objects: the root holds the position and the PFRaiseObject
 * component, and its child holds only the picture. The board and the component end up pointing at
 * each other, so a later call replaces the board's climber with the new one.
 */
#include "shooting/pathfinding/raise_object_setup.h"

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_enums.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "shooting/pathfinding/pf_raise_object.h"

namespace qv {

PFRaiseObject* CreateRaiseObject(Runtime& rt, GameBoard& board, const RaiseObjectSettings& settings) {
    GameObject& creature = rt.CreateObject("RaiseObject");
    creature.SetPosition({settings.startX, settings.startY, 0.0f});
    GameObject& body = rt.CreateObject("Body", &creature);
    auto* sr = body.AddComponent<SpriteRenderer>();
    sr->sprite = LookupSprite(settings.picture);
    sr->size = {settings.width, settings.width};
    // Above the bubbles and their overlays, below the aiming marker.
    sr->sortingOrder = SortingOrder::Over + 1;
    auto* raise = creature.AddComponent<PFRaiseObject>();
    raise->gBoard = &board;
    // Read once, at this call, so the board's GridContainer has to be set beforehand.
    raise->gridParent = board.GridContainer;
    raise->speed = settings.speed;
    // Hidden until its level target shows it.
    creature.SetActive(false);
    board.raiseObject = &creature;
    return raise;
}

}  // namespace qv
