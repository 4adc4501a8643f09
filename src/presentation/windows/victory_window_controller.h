#pragma once
// The window after a won level: the level number, the mission, the score and up to three stars
// that fly one after another into their slots (along a path when one is set, else straight). It
// leads to the next level, the same level again or the map.

#include <array>
#include <memory>

#include "platform/event.h"
#include "platform/object_ref.h"
#include "presentation/popups/pop_ups_controller.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

class SceneCurve;
class UIText;
struct LevelWindowContext;

class VictoryWindowController final : public PopUpsController {
public:
    // One star position: the star that flies in, the slot it flies to, whether it has flown.
    struct StarSlot {
        Ref<GameObject> fullStar;
        Ref<GameObject> emptyStar;
        bool isSet = false;
    };
    static constexpr float kStraightFlightSeconds = 0.5f;
    // The game's number of levels when no level list is in use.
    static constexpr int kLevelCount = 140;

    std::shared_ptr<LevelWindowContext> context;
    Ref<SceneCurve> curveLeft;
    Ref<SceneCurve> curveMiddle;
    Ref<SceneCurve> curveRight;
    // Path length per second.
    float speed = 5.0f;
    Ref<UIText> levelNumberText;
    Ref<UIText> scoreText;
    Ref<UIText> missionDescriptionText;
    // Left, middle, right.
    std::array<StarSlot, 3> stars;
    TweenSeq ts;

    // An interstitial follows the 4th, 7th and 10th level and every even level from the 12th on.
    static bool ShowsInterstitial(int levelIndex);

    void RefreshWindow() override;
    void SetScore(int score, int averageScore);
    void SetStars(int count);
    void Next_Click();
    void Replay_Click();
    void Cancel_Click();
    void TestLeftStar();
    void TestMiddleStar();
    void TestRightStar();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FlyStar(int index, std::function<void()> done);
    SceneCurve* Curve(int index) const;

    EventToken scoreToken_ = 0;
    EventToken starsToken_ = 0;
    Ref<MatchPlayer> subscribed_;
};

}  // namespace qv
