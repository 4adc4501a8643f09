/*
 * Passes the board's reads and changes on to a player profile that Player looks up afresh for each
 * call. Without a profile, the set getters return null and the changes do nothing.
 */
#include "progression/profile/board_profile.h"

#include "progression/profile/match_player.h"

namespace qv {

BoardProfile::BoardProfile(MatchPlayer* player) : bound_(player), isBound_(true) {}

MatchPlayer* BoardProfile::Player() const {
    // Binding to null counts as bound, so it never falls back on the scene's profile.
    return isBound_ ? bound_.Get() : MatchPlayer::Instance();
}

int BoardProfile::CurrentLevel() const {
    return MatchPlayer::CurrentLevel();
}

LevelConstructSet* BoardProfile::LcSet() const {
    MatchPlayer* p = Player();
    return p ? p->LcSet() : nullptr;
}

GameObjectsSet* BoardProfile::GOSet() const {
    MatchPlayer* p = Player();
    return p ? p->GoSet() : nullptr;
}

void BoardProfile::SetAverageScore(int average) {
    if (MatchPlayer* p = Player()) p->SetAverageScore(average);
}

void BoardProfile::PassLevel() {
    if (MatchPlayer* p = Player()) p->PassLevel();
}

void BoardProfile::AddLifes(int count) {
    if (MatchPlayer* p = Player()) p->AddLifes(count);
}

}  // namespace qv
