/*
 * Puts rewards into words and hands them out. Coins and lives go to the scene's profile, and each
 * booster count goes to the live booster or, when there is none, to its stored number. Parts of
 * zero or less are left out of both the text and the grant. Booster names come from a fixed list,
 * pictures from the catalog.
 */
#include "progression/quests/meta_reward.h"

#include "levelplay/data/booster_kind.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/game_objects_set.h"
#include "platform/prefs.h"
#include "platform/saturating.h"
#include "progression/profile/match_player.h"
#include "shooting/boosters/booster.h"

namespace qv {

namespace {

std::string Plural(int n, const char* one, const char* many) {
    return "+" + std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string MetaReward::Describe(std::string_view between) const {
    std::string out;
    // The separator goes before each part but the first, so none is left at either end: 50 coins
    // and 2 Line boosters with "\n" give "+50 coins\n+2 Line".
    auto add = [&out, between](const std::string& part) {
        if (!out.empty()) out += between;
        out += part;
    };
    if (coins > 0) add(Plural(coins, "coin", "coins"));
    if (lives > 0) add(Plural(lives, "life", "lives"));
    if (infiniteLifeHours > 0) add(std::to_string(infiniteLifeHours) + "h unlimited lives");
    for (const auto& [id, count] : boosters)
        if (count > 0) add("+" + std::to_string(count) + " " + BoosterName(id));
    return out;
}

bool GrantReward(const MetaReward& reward) {
    MatchPlayer* profile = MatchPlayer::Instance();
    // Tested before the first grant, so a missing profile cannot leave a reward half given.
    if (!profile || !profile->Loaded()) return false;
    // Lives until the return and so spans all the grants below.
    PrefsBatch batch;
    if (reward.coins > 0) profile->AddCoins(reward.coins);
    if (reward.infiniteLifeHours > 0) profile->StartInfiniteLife(reward.infiniteLifeHours);
    if (reward.lives > 0) profile->AddLifes(reward.lives);
    for (const auto& [id, count] : reward.boosters) AddBoosterCount(id, count);
    return true;
}

// Writes to one place only: a live booster takes the count itself, and the stored key is changed
// here just when none is found.
void AddBoosterCount(int boosterId, int count) {
    if (count <= 0) return;
    if (Booster* b = Booster::Find(boosterId)) {
        b->AddCount(count);
        return;
    }
    // The map scene has no boosters of its own; the booster reloads this key when a level makes it.
    const std::string key = "booster_id_" + std::to_string(boosterId);
    // A missing key counts as 0, and a sum too large for an int stays at the limit instead of
    // wrapping to a negative count.
    PlayerPrefs::SetInt(key, SaturatingAdd(PlayerPrefs::GetInt(key, 0), count));
}

// Empty when the level set, its object set or the booster is missing. The GUI image is preferred,
// with the plain picture used when it is empty.
std::string BoosterPicture(int boosterId) {
    const auto levels = GameConstructSet::Instance();
    const BoosterKind* kind = levels && levels->gOSet ? levels->gOSet->GetBooster(boosterId) : nullptr;
    if (!kind) return {};
    return kind->GuiObjectImage.empty() ? kind->picture : kind->GuiObjectImage;
}

std::string BoosterName(int boosterId) {
    switch (boosterId) {
        case BoosterIds::kRainbow:
            return "Rainbow";
        case BoosterIds::kLine:
            return "Line";
        case BoosterIds::kArmageddon:
            return "Armageddon";
        case BoosterIds::kFireball:
            return "Fireball";
        case BoosterIds::kBomb:
            return "Bomb";
        case BoosterIds::kMulticolor:
            return "Multicolor";
        case BoosterIds::kEye:
            return "Eye";
        default:
            return "booster " + std::to_string(boosterId);
    }
}

}  // namespace qv
