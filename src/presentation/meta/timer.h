#pragma once
// The timed star reward button: once per waiting period it pays out a reward by the player's
// rank in the leaderboard; in between it is disabled and counts down.

#include <cstdint>
#include <memory>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "progression/quests/meta_reward.h"

namespace qv {

class Button;
class GameObject;
class ScoreManager;
class UIImage;
class UIText;

class Timer final : public Component {
public:
    Ref<Button> RewButton;
    Ref<UIText> Timer1;
    std::uint64_t LastChestOpen = 0;
    float msToWait = 15.0f;
    std::shared_ptr<ScoreManager> scoreManager;
    int Armagedon = BoosterIds::kArmageddon;
    int Line = BoosterIds::kLine;
    int Rainbow = BoosterIds::kRainbow;
    Ref<GameObject> Panel1, Panel2, Panel3, Panel4, Panel5;
    Ref<UIImage> Image;
    SpritePtr Test;

    bool IsRewReady();
    void ClaimReward();
    void AddBooster(int booster) { AddBoosterCount(booster, 1); }
    void AddBooster_2(int booster) { AddBoosterCount(booster, 2); }
    void AddBooster_3(int booster) { AddBoosterCount(booster, 5); }
    // The rank the last claim paid for (0 before any claim or when the player was not listed).
    int LastRank() const { return lastRank_; }

protected:
    void Start() override;
    void Update() override;

private:
    double RemainingSeconds() const;
    void ShowPanel(int panel);

    int lastRank_ = 0;
};

}  // namespace qv
