/*
 * Looks up which boosters a level hands out and gives the lesson ones to the player. At scene
 * start the chosen level goes through the gift table, and a booster whose kind name matches the
 * row gains the count, with a mark in the prefs against a second gift.
 */
#include "shooting/boosters/lesson_gifts.h"

#include "levelplay/board/level_context.h"
#include "platform/prefs.h"
#include "shooting/boosters/booster.h"
#include "shooting/boosters/booster_at_level.h"

namespace qv {

std::vector<std::string> BoostersGivenOn(int level) {
    std::vector<std::string> names;
    if (level == BoosterAtLevel::kRainbowLevel) names.push_back("Rainbow");
    if (level == BoosterAtLevel::kLineLevel) names.push_back("Line");
    if (level == BoosterAtLevel::kArmagedonLevel) names.push_back("Armageddon");
    for (const LessonGift& g : kLessonGifts)
        if (g.level == level) names.push_back(g.booster);
    return names;
}

void LessonGifts::Start() {
    GiveForLevel(LevelChoice::Current().currentLevel);
}

void LessonGifts::GiveForLevel(int level) {
    for (const LessonGift& g : kLessonGifts) {
        if (g.level != level) continue;
        const std::string key = "lesson_gift_" + std::to_string(level);
        if (PlayerPrefs::GetInt(key, 0) > 0) continue;
        for (Booster* b : boosters) {
            if (!b || b->Kind().name != g.booster) continue;
            b->AddCount(count);
            // Marked only after a booster was found, so a list without it keeps the gift open.
            PlayerPrefs::SetInt(key, 1);
        }
    }
}

}  // namespace qv
