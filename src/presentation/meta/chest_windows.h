#pragma once
// The chest windows (level, star and quest chest) and their reward lines. Each opening picks one
// of the window's reward lines at random; the open button plays the chest's opening and hands out
// that line's reward.

#include <functional>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv {

class GameObject;
class IAnalyticsLog;
class UIImage;

// One possible reward: the items that pop up and fly to their shelves, and the reward itself.
class StarChestLine final : public Component {
public:
    struct RewardObject {
        Ref<GameObject> item;
        Ref<GameObject> shelf;
    };
    std::vector<RewardObject> rewardObjects;
    Event<> ApplyRewardEvent;

    static constexpr float kFirstItemDelay = 0.5f;
    static constexpr float kItemInterval = 2.0f;
    static constexpr float kEndAfterItems = 2.5f;

    // Hands out the reward now; the next Show then only shows it.
    void ApplyReward();
    // Hands out the reward first (unless ApplyReward did), then shows the items; callback once the
    // show has ended.
    void Show(std::function<void()> callback);
    void AnimateRewardItem(GameObject* item, GameObject* shelf, float delay, std::function<void()> callback);
    // Seconds from Show to its callback.
    float ShowDuration() const;

protected:
    void Start() override;

private:
    bool rewardGiven_ = false;
};

class ChestWindowController : public PopUpsController {
public:
    Ref<GameObject> chest;
    Ref<UIImage> chestImage;
    SpritePtr openedChest;
    SpritePtr closedChest;
    std::vector<Ref<StarChestLine>> chestLines;
    int rIndex = 0;
    bool move = true;
    Event<> OpenChestEvent;

    void RefreshWindow() override;
    void Open_Click();
    void Open(std::function<void()> callback);
    void ScaleOut(std::function<void()> callback, float delay);
    StarChestLine* ChosenLine() const;

protected:
    virtual void BeforeOpen() {}
    virtual void ChangeCounter() {}
};

class LevelChestWindowController final : public ChestWindowController {
public:
    IAnalyticsLog* analytics = nullptr;

protected:
    void BeforeOpen() override;
    void ChangeCounter() override;
};

class StarChestWindowController final : public ChestWindowController {
protected:
    void ChangeCounter() override;
};

class QuestChestWindowController final : public ChestWindowController {};

}  // namespace qv
