#pragma once
// What a quest, chest line or reward day hands out: coins, lives, a spell of infinite life and
// boosters. Granted through the scene's profile; boosters through the program's booster (or its
// stored count when no level has made the boosters yet).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct MetaReward {
    int coins = 0;
    int lives = 0;
    int infiniteLifeHours = 0;
    std::vector<std::pair<int, int>> boosters;  // booster id, count

    static MetaReward Of(int coins, int lives = 0, int infiniteLifeHours = 0,
                         std::vector<std::pair<int, int>> boosters = {}) {
        MetaReward r;
        r.coins = coins;
        r.lives = lives;
        r.infiniteLifeHours = infiniteLifeHours;
        r.boosters = std::move(boosters);
        return r;
    }

    // "200 coins  +1 life  +2 Line", for the reward previews; between the parts, two spaces or
    // what is asked ("\n": one part a line).
    std::string Describe(std::string_view between = "  ") const;
};

// False (and nothing granted) without a loaded profile in the scene.
bool GrantReward(const MetaReward& reward);
void AddBoosterCount(int boosterId, int count);
// The catalog's booster names by id ("Line"); the id in text for others.
std::string BoosterName(int boosterId);
// The booster's icon as the catalog names it (the footer's button shows the same); empty when the
// level list in use has no such booster.
std::string BoosterPicture(int boosterId);

namespace BoosterIds {
inline constexpr int kRainbow = 300000;
inline constexpr int kLine = 300001;
inline constexpr int kArmageddon = 300002;
inline constexpr int kFireball = 300003;
inline constexpr int kBomb = 300004;
inline constexpr int kMulticolor = 300005;
inline constexpr int kEye = 300006;
}  // namespace BoosterIds

}  // namespace qv
