#pragma once
// Catalog record of a booster kind: the data part of a booster. Counts, activation and events
// belong to the run-time booster built from it.

#include <string>

#include "levelplay/data/object_kinds.h"

namespace qv {

struct BoosterKind {
    int id = kUnnumberedId;
    std::string name;                  // shown on the shop and the footer button
    std::string ballTemplate;          // behaviour of the ball, e.g. "BlastBallFunc"
    std::string footerButtonTemplate;  // footer button template name, empty for the default one
    std::string picture;               // the ball's sprite
    std::string GuiObjectImage;        // the button's icon; empty: use `picture`
    std::string description;
    int radius = 4;  // in ball radii, for the behaviours that use one

    int ID() const { return id; }
    const std::string& GuiImage() const { return GuiObjectImage.empty() ? picture : GuiObjectImage; }
    // Key of the stored count.
    std::string SaveKey() const { return "booster_id_" + std::to_string(id); }
    void Enumerate(int newId) { id = newId; }
};

}  // namespace qv
