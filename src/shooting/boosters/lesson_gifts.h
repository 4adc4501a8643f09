#pragma once
// Free boosters of our own beside the fixed ones of BoosterAtLevel: each booster after the first
// three arrives on a lesson level that hands it out, once per player (a replay gives none), so the
// level can teach it. BoostersGivenOn names both kinds for the tutorial cards.

#include <string>
#include <vector>

#include "platform/component.h"

namespace qv {

class Booster;

struct LessonGift {
    int level;            // 0-based
    const char* booster;  // the booster's catalog name
};

inline constexpr LessonGift kLessonGifts[] = {
    {25, "Fireball"},
    {33, "Bomb"},
    {41, "Multicolor"},
    {51, "Eye"},
};

// The names of the boosters the level hands out, BoosterAtLevel's first.
std::vector<std::string> BoostersGivenOn(int level);

// Gives the level's lesson gift when the level scene starts, the first time only (stored under
// "lesson_gift_" + the level).
class LessonGifts final : public Component {
public:
    std::vector<Booster*> boosters;  // the catalog's, looked up by name
    int count = 1;

    void GiveForLevel(int level);

protected:
    void Start() override;
};

}  // namespace qv
