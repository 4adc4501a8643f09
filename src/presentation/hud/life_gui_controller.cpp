/*
 * Connects to the player's profile once it has loaded and then draws from two sources: profile
 * events update the life count and the infinite-life state, while the countdown is read from the
 * two timer singletons in every Update. With unlimited lives the group is hidden, nothing is
 * subscribed and the refreshes driven by Update and Refresh return early. The rest fields remember
 * the numbers last written, so the text is rebuilt only when they change.
 */
#include "presentation/hud/life_gui_controller.h"

#include <cmath>
#include <cstdio>

#include "levelplay/data/game_construct_set.h"
#include "platform/game_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/profile_ready.h"
#include "progression/lives/infinite_life_timer.h"
#include "progression/lives/life_inc_timer.h"
#include "progression/profile/match_player.h"

namespace qv {

namespace {

// Whole units only: a countdown at 59.6 seconds shows 59, never 60.
long long Whole(float v) {
    // Negative, NaN and infinite values become 0; casting a non-finite float to an integer is
    // undefined.
    return std::isfinite(v) && v > 0.0f ? static_cast<long long>(std::floor(v)) : 0;
}

void ShowObject(UIGraphic* g, bool show) {
    if (g && g->gameObject().ActiveSelf() != show) g->gameObject().SetActive(show);
}

}  // namespace

std::string LifeGUIController::TwoPart(float a, float b) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", Whole(a), Whole(b));
    return buf;
}

void LifeGUIController::Start() {
    WhenProfileLoaded(*this, player, [this](MatchPlayer& p) { Connect(p); });
}

// unLimited is settled before the subscriptions because it decides whether they are made, and
// OnDestroy reads the same flag to know whether there are tokens to remove.
void LifeGUIController::Connect(MatchPlayer& profile) {
    MatchPlayer* p = &profile;
    followed_ = p;
    unLimited = p->gcSet && p->gcSet->UnLimited();
    if (GameObject* g = lifesGroup.Get()) g->SetActive(!unLimited);
    if (!unLimited) {
        lifeToken_ = p->ChangeLifeEvent.Add([this](int n) { RefreshLife(n); });
        startInfToken_ = p->StartInfiniteLifeEvent.Add([this] { RefreshInfiniteLife(); });
        endInfToken_ = p->EndInfiniteLifeEvent.Add([this] { RefreshInfiniteLife(); });
        if (UIText* t = timerText.Get()) t->text = TwoPart(restMinutes, restSeconds);
    }
    connected_ = true;
    Refresh();
}

void LifeGUIController::OnDestroy() {
    // Empty when the profile never loaded or was destroyed first; in both cases there is nothing
    // to unsubscribe from.
    MatchPlayer* p = followed_.Get();
    if (!p || unLimited) return;
    p->ChangeLifeEvent.Remove(lifeToken_);
    p->StartInfiniteLifeEvent.Remove(startInfToken_);
    p->EndInfiniteLifeEvent.Remove(endInfToken_);
}

// The countdown follows the timers, which tick on their own; the display looks every frame.
void LifeGUIController::Update() {
    if (connected_ && !unLimited) RefreshTimerText();
}

void LifeGUIController::Refresh() {
    if (unLimited) return;
    if (MatchPlayer* p = followed_.Get()) RefreshLife(p->Life());
    // A period that began before this display (in another scene, or before a restart) shows too.
    RefreshInfiniteLife();
    RefreshTimerText();
}

void LifeGUIController::RefreshLife(int count) {
    if (UIText* t = lifesText.Get()) t->text = std::to_string(count);
}

// Switches the enabled flag of the two graphics, whereas RefreshTimerText switches the active
// state of their objects. Keep both in step when changing either.
void LifeGUIController::RefreshInfiniteLife() {
    MatchPlayer* p = followed_.Get();
    if (!p) return;
    const bool infinite = p->HasInfiniteLife();
    if (UIImage* icon = infiniteIcon.Get()) icon->SetEnabled(infinite);
    if (UIText* t = lifesText.Get()) t->SetEnabled(!infinite);
}

void LifeGUIController::RefreshTimerText() {
    if (unLimited) return;
    UIText* timer = timerText.Get();
    if (!timer) return;
    InfiniteLifeTimer* inf = InfiniteLifeTimer::Instance();
    // A running infinite period takes precedence, and the return below keeps the refill countdown
    // from overwriting it. With 1 hour and 5 minutes left the text is "01:05"; the seconds are
    // compared but not shown.
    if (inf && inf->IsWork()) {
        if (inf->RestHours() != restHours || inf->RestMinutes() != restMinutes ||
            inf->RestSeconds() != restSeconds) {
            restHours = inf->RestHours();
            restMinutes = inf->RestMinutes();
            restSeconds = inf->RestSeconds();
            timer->text = TwoPart(restHours, restMinutes);
        }
        ShowObject(lifesText.Get(), false);
        ShowObject(infiniteIcon.Get(), true);
        return;
    }
    // After "Full" the remembered minutes and seconds may equal the timer's new ones, so the text
    // itself is compared too; otherwise "Full" would stay until the next second.
    if (LifeIncTimer* inc = LifeIncTimer::Instance()) {
        // Nothing refills while the lives are full: "00:00" would read as a life about to come.
        if (!inc->IsWork()) {
            timer->text = kFullText;
        } else if (inc->RestMinutes() != restMinutes || inc->RestSeconds() != restSeconds ||
                   timer->text == kFullText) {
            restMinutes = inc->RestMinutes();
            restSeconds = inc->RestSeconds();
            timer->text = TwoPart(restMinutes, restSeconds);
        }
        ShowObject(lifesText.Get(), true);
        ShowObject(infiniteIcon.Get(), false);
    }
}

}  // namespace qv
