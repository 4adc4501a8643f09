#pragma once
// The quest list as a popup (AchievementsPU) and as a screen element (QuestScreen): a row per
// quest in play, a scroll hint beyond five rows and the time left in the quest period. Both
// rebuild whenever the manager changes its list.

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv {

class AchievementsController;
class AchievementsLine;
class GameObject;
class UIText;

// The part both lists share.
class QuestListFiller {
public:
    Ref<GameObject> LinesParent;
    Ref<GameObject> scrollFlag;
    std::vector<Ref<AchievementsLine>> achievementsLines;
    Ref<UIText> timerText;

    virtual ~QuestListFiller();
    void CreateAchievTab();
    // "0:09:59"; whole days count as hours.
    static std::string TimerString(int days, int hours, int minutes, float seconds);

protected:
    void UnsubscribeList();

private:
    void ShowTime(int days, int hours, int minutes, float seconds);

    Ref<AchievementsController> manager_;
    EventToken tickToken_ = 0;
    EventToken listToken_ = 0;
};

class AchievementsPU final : public PopUpsController, public QuestListFiller {
public:
    void RefreshWindow() override { CreateAchievTab(); }

protected:
    void OnDestroy() override { UnsubscribeList(); }
};

class QuestScreen final : public Component, public QuestListFiller {
protected:
    void Start() override;
    void OnDestroy() override { UnsubscribeList(); }
};

}  // namespace qv
