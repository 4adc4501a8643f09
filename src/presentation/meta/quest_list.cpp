/*
 * Fills a list of quest rows from the achievements manager and keeps the rows and the countdown
 * text current. CreateAchievTab clears the old rows, makes new ones, subscribes to the manager and
 * shows the time left. The manager's list-changed event calls it again, so it has to be
 * repeatable, while the tick event feeds ShowTime between rebuilds. Both handlers capture this, so
 * UnsubscribeList must run before the filler goes away.
 */
#include "presentation/meta/quest_list.h"

#include <cmath>
#include <cstdio>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/ui/ui_text.h"
#include "presentation/meta/achievements_line.h"
#include "progression/quests/achievements_controller.h"

namespace qv {

namespace {
constexpr std::size_t kRowsWithoutScroll = 5;
}  // namespace

QuestListFiller::~QuestListFiller() = default;

std::string QuestListFiller::TimerString(int days, int hours, int minutes, float seconds) {
    char buf[32];
    // Days fold into the hours field: 1 day, 2 hours, 5 minutes and 9.8 seconds give "26:05:09".
    // Seconds are floored, and a negative value counts as 0.
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", days * 24 + hours, minutes,
                  static_cast<int>(std::floor(std::max(0.0f, seconds))));
    return buf;
}

void QuestListFiller::CreateAchievTab() {
    GameObject* parent = LinesParent.Get();
    if (parent) {
        // Destroying takes a child out of the list being walked, so the rows are gathered first.
        std::vector<GameObject*> rows;
        for (const auto& child : parent->Children())
            if (child->IsAlive()) rows.push_back(child.get());
        for (GameObject* row : rows) parent->GetRuntime().DestroyImmediate(row);
    }
    achievementsLines.clear();
    AchievementsController* manager = AchievementsController::Instance();
    if (!manager) return;
    Log::Debug("currentQuestList.count: ", manager->Achievements().size());
    for (Achievement* quest : manager->Achievements())
        if (AchievementsLine* line = AchievementsLine::CreateInstance(parent, quest))
            achievementsLines.push_back(line);
    // The comparison is strict: five rows leave the hint off, six turn it on.
    if (GameObject* flag = scrollFlag.Get()) flag->SetActive(achievementsLines.size() > kRowsWithoutScroll);

    // Each rebuild subscribes anew, so the old handlers go first; otherwise every change of the
    // list would add another set of them.
    UnsubscribeList();
    manager_ = manager;
    tickToken_ = manager->TickRestDaysHourMinSecEvent.Add(
        [this](int d, int h, int m, float s) { ShowTime(d, h, m, s); });
    listToken_ = manager->ChangeQuestListEvent.Add([this] { CreateAchievTab(); });
    // Shows the time at once, so that the text need not wait for the next tick.
    if (manager->IsWork())
        ShowTime(static_cast<int>(manager->RestDays()), static_cast<int>(manager->RestHours()),
                 static_cast<int>(manager->RestMinutes()), manager->RestSeconds());
}

void QuestListFiller::ShowTime(int days, int hours, int minutes, float seconds) {
    if (UIText* t = timerText.Get()) t->text = TimerString(days, hours, minutes, seconds);
}

void QuestListFiller::UnsubscribeList() {
    // The tokens belong to the manager they came from, so they are returned to that one. After the
    // reset a second call does nothing.
    if (AchievementsController* m = manager_.Get()) {
        m->TickRestDaysHourMinSecEvent.Remove(tickToken_);
        m->ChangeQuestListEvent.Remove(listToken_);
    }
    manager_.Reset();
}

void QuestScreen::Start() {
    GetRuntime().Services().WhenReady<AchievementsController>(
        *this, [this](AchievementsController&) { CreateAchievTab(); });
}

}  // namespace qv
