#pragma once
// The lives display: the number of lives, or the infinite-life icon, and the countdown of the
// infinite-life period (hours:minutes) or of the next refill (minutes:seconds). With unlimited
// lives in the game settings the whole group stays hidden.

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;
class MatchPlayer;
class UIImage;
class UIText;

class LifeGUIController final : public Component {
public:
    // What the countdown says while the lives are full.
    static constexpr const char* kFullText = "Full";
    // --- configuration ---
    Ref<GameObject> lifesGroup;
    Ref<UIText> lifesText;
    Ref<UIImage> infiniteIcon;
    Ref<UIText> timerText;
    // The scene's profile unless set.
    Ref<MatchPlayer> player;

    // --- state ---
    float restHours = 0.0f;
    float restMinutes = 0.0f;
    float restSeconds = 0.0f;
    bool unLimited = false;

    void Refresh();
    void RefreshLife(int count);
    void RefreshInfiniteLife();
    void RefreshTimerText();

    // "05:07": two whole numbers of at least two digits.
    static std::string TwoPart(float a, float b);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Connect(MatchPlayer& profile);
    bool Connected() const { return connected_; }

    Ref<MatchPlayer> followed_;
    bool connected_ = false;
    EventToken lifeToken_ = 0;
    EventToken startInfToken_ = 0;
    EventToken endInfToken_ = 0;
};

}  // namespace qv
