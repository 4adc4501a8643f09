#pragma once
// The preference-store keys of the player profile. The per-level keys put the level index in
// front of the prefix: level 12's stars live under "12qvbubbles_levelstars".

#include <string>

namespace qv::ProfileKeys {

inline const std::string savePrefix = "qvbubbles_";

inline const std::string kCoins = savePrefix + "coins";
inline const std::string kLife = savePrefix + "life";
inline const std::string kTopPassedLevel = savePrefix + "toppassedlevel";
inline const std::string kCoinsFb = savePrefix + "coinsfb";
inline const std::string kInfLifeEnd = savePrefix + "inflifetsend";
inline const std::string kHardMode = savePrefix + "hardmode";
inline const std::string kFullName = savePrefix + "fullname";

inline std::string LevelStars(int level) {
    return std::to_string(level) + savePrefix + "levelstars";
}
inline std::string LevelScores(int level) {
    return std::to_string(level) + savePrefix + "levelscores";
}

}  // namespace qv::ProfileKeys
