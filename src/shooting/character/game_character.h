#pragma once
// A character beside the launcher. Falling bubbles of its charge colours charge its ball; the
// gauge mask slides from the empty to the full position; a full charge plays "ReadyBall" and
// throws the ball into the launcher. It takes part from availableLevel on, while active, and stops
// for good once the level is won or lost.

#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "shooting/character/character_ball.h"
#include "toolkit/tween/ease_anim.h"

namespace qv {

class IWinController;

class GameCharacter final : public Component {
public:
    static constexpr const char* kReadyBallTrigger = "ReadyBall";

    // --- settings ---
    std::string guiImage;  // portrait picture for the mission window
    std::shared_ptr<CharacterBall> characterBall;
    Ref<GameObject> ballMask;
    Ref<GameObject> ballEmptyTransform;
    Ref<GameObject> ballEmptyPosition;
    Ref<GameObject> ballFullPosition;
    float ballFlyTime = 0.4f;
    float ballFlyDelay = 0.2f;
    EaseAnim flyEase = EaseAnim::EaseOutCirc;
    int availableLevel = 0;
    // The character's animation controller, when it has one: receives named triggers.
    std::function<void(const std::string&)> SetAnimatorTrigger;
    // The level's win controller, given at creation: the character rests when the level ends.
    IWinController* winController = nullptr;

    // The ball is thrown: the character, its ball, where the ball appears.
    Event<GameCharacter*, CharacterBall*, GameObject*> CharacterBallActivateEvent;

    bool Available() const;
    bool EndLevel() const { return endLevel; }
    void Activate(bool activate);
    void AddForce(int count);
    void PlayReadyBall();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool InPlay() const;
    void ChangeForceHandler(int force, int fullForce);
    void ActivateBallHandler(CharacterBall* ball);
    void CollectFallDownHandler(int id);
    void EndLevelHandler();
    void Unsubscribe();

    bool endLevel = false;
    EventToken forceToken_ = 0;
    EventToken activateToken_ = 0;
    EventToken fallToken_ = 0;
    std::shared_ptr<CharacterBall> subscribedBall_;
};

}  // namespace qv
