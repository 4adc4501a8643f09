#pragma once
// The ball templates of boosters and character balls: a picture the size of a bubble, a circle of
// the bubble's radius and the named behaviour.

#include <string>

#include "platform/template.h"

namespace qv {

struct BoosterKind;

namespace BoosterBall {

// The behaviour as the catalog names it, e.g. "BlastBallFunc"; an unknown name gives a ball with
// a picture and no behaviour (the launcher then removes it at landing).
Template MakeTemplate(const std::string& behaviour, const std::string& picture, int radius);
Template MakeTemplate(const BoosterKind& kind);

}  // namespace BoosterBall
}  // namespace qv
