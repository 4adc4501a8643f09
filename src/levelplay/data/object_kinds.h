#pragma once
// Catalog kinds of the objects that sit in grid cells. These are plain records: the grid-object
// components copy their settings from a kind when they are created. Pictures and templates are
// sprite / template names that the art code resolves.

#include <climits>
#include <string>
#include <vector>

#include "levelplay/data/level_enums.h"

namespace qv {

// Id of a kind the catalog has not numbered yet.
inline constexpr int kUnnumberedId = INT_MIN;

struct GridObjectKind {
    int id = kUnnumberedId;
    std::string name;             // what the player calls it ("blue", "ice"); empty when unnamed
    std::string picture;          // the object's own sprite
    std::string GuiObjectImage;   // interface picture (targets, quests); empty: use `picture`
    bool withScore = true;        // collecting it scores and counts for the average score
    bool canUseAsTarget = false;  // may be the object of a collection target
    std::string hitEffect;        // effect template names, empty for none
    std::string collectEffect;

    int ID() const { return id; }
    bool WithScore() const { return withScore; }
    const std::string& ObjectImage() const { return picture; }
    const std::string& GuiImage() const { return GuiObjectImage.empty() ? picture : GuiObjectImage; }
};

// A bubble kind.
struct MainObjectKind : GridObjectKind {
    Match match = Match::ById;
    bool isDestroyable = false;
    bool canUseAsShootBubbles = false;
    // One picture per remaining protection level; n pictures: survives n hits, hit n + 1 destroys.
    std::vector<std::string> protectionStateImages;
    std::string scoreLabel;  // floating score text template, empty for none
    // Names of special behaviours this bubble carries ("absorbs", "explosive", ...).
    std::vector<std::string> behaviours;

    bool IsMatchedById() const { return match == Match::ById; }
    bool BlockMatch() const { return match == Match::BlockAnyMatch; }
    bool IsDestroyable() const { return isDestroyable; }
    bool CanUseAsShootBubbles() const { return canUseAsShootBubbles; }
    // Protection left after `hits` hits; a bubble that cannot be destroyed always has 1.
    int Protection(int hits) const {
        return isDestroyable ? static_cast<int>(protectionStateImages.size()) - hits + 1 : 1;
    }
    bool HasBehaviour(const std::string& name) const;
};

// An overlay kind, drawn over the bubble of its cell.
struct OverlayObjectKind : GridObjectKind {
    // While set the overlay shields its cell: area collection skips it, a hit only breaks it.
    bool isProtector = false;
    std::vector<std::string> protectionStateImages;
};

}  // namespace qv
