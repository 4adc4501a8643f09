#pragma once
// The level header: the score counter, the score strip against the level's average score, the
// three star slots and the level's target counters below it. It follows the profile's score and
// star changes; a newer header replaces an older one.

#include "levelplay/board/board_services.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/template.h"

namespace qv {

class GameObject;
class MatchPlayer;
class PSlider;
class UIText;

class HeaderGUIController final : public Component, public IControlActivity {
public:
    static constexpr float kCounterTime = 0.5f;
    static constexpr float kStripTime = 0.3f;
    static constexpr float kStar2Delay = 0.15f;
    static constexpr float kStar3Delay = 0.3f;

    static HeaderGUIController* Instance();

    // --- configuration ---
    Ref<GameObject> star1;
    Ref<GameObject> star2;
    Ref<GameObject> star3;
    Template fullStar;
    Ref<PSlider> ScoreSlider;
    Ref<UIText> ScoreCount;
    // The scene's profile unless set.
    Ref<MatchPlayer> player;

    // --- state ---
    Ref<GameObject> fullStar_1;
    Ref<GameObject> fullStar_2;
    Ref<GameObject> fullStar_3;
    int oldCount = 0;

    void Refresh();
    void SetControlActivity(bool active) override;
    void RefreshStars(int count) { SetStars(count); }
    void SetStars(int count);
    void RefreshScoreStrip(int score, int averageScore);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    MatchPlayer* Profile() const;
    Ref<GameObject>* FullStarOf(int slot);
    GameObject* SlotOf(int slot) const;
    void CreateFullStar(int slot);

    Ref<MatchPlayer> followed_;
    EventToken scoreToken_ = 0;
    EventToken starsToken_ = 0;
};

}  // namespace qv
