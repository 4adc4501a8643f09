#pragma once
// The player profile as the board sees it. It follows the scene's profile (MatchPlayer::Instance)
// unless bound to one; with no profile the board's calls change nothing.

#include "levelplay/board/board_services.h"
#include "platform/object_ref.h"

namespace qv {

class MatchPlayer;

class BoardProfile final : public IPlayerProfile {
public:
    BoardProfile() = default;
    // Out of line: binding the reference needs the whole MatchPlayer, which this header only names.
    explicit BoardProfile(MatchPlayer* player);

    int CurrentLevel() const override;
    LevelConstructSet* LcSet() const override;
    GameObjectsSet* GOSet() const override;
    void SetAverageScore(int average) override;
    void PassLevel() override;
    void AddLifes(int count) override;

private:
    MatchPlayer* Player() const;

    Ref<MatchPlayer> bound_;
    bool isBound_ = false;
};

}  // namespace qv
