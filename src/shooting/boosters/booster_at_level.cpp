/*
 * Start reads the current level once and GiveForLevel adds count copies to the matching booster;
 * other levels, or an unset booster pointer, give nothing.
 */
#include "shooting/boosters/booster_at_level.h"

#include "levelplay/board/level_context.h"
#include "shooting/boosters/booster.h"

namespace qv {

void BoosterAtLevel::Start() {
    GiveForLevel(LevelChoice::Current().currentLevel);
}

void BoosterAtLevel::GiveForLevel(int level) {
    Booster* gift = nullptr;
    if (level == kRainbowLevel) gift = Rainbow;
    if (level == kLineLevel) gift = Line;
    if (level == kArmagedonLevel) gift = Armagedon;
    if (gift) gift->AddCount(count);
}

}  // namespace qv
