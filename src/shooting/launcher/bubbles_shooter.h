#pragma once
// The launcher at the bottom of the level: the bubble to shoot and the next one, their colours
// taken from the board, swapping by tap, aiming inside a cone with a dotted line, the choice of
// the landing cell, the flight, the shot's score and combo, and the refill. Booster and character
// balls stand in for the ordinary bubble for one shot.
//
// The board drives it once a frame through IBubblesShooter.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "levelplay/board/board_services.h"
#include "levelplay/collect/cells_group.h"
#include "levelplay/objects/main_object.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/random.h"
#include "platform/template.h"
#include "shooting/trajectory/multi_ray_selector.h"
#include "toolkit/geometry/poly_line.h"
#include "toolkit/tween/ease_anim.h"

namespace qv {

class GridCell;
class MatchGrid;
class ShootBubble;
class SpriteRenderer;
class TouchPad;
struct MainObjectKind;

enum class GetShootBubbleMode : int {
    // Colours present when the level started.
    FromBoardAtStart = 0,
    // Colours present when the bubble is made.
    FromCurrentBoard = 1,
};

// A character throwing its special ball into the launcher.
struct CharacterBallThrow {
    Template ball;
    // Where the ball appears (the character's hand).
    GameObject* tBall = nullptr;
    float ballFlyDelay = 0.0f;
    float ballFlyTime = 0.5f;
    EaseAnim flyEase = EaseAnim::EaseLinear;
};

class BubblesShooter final : public Component, public IBubblesShooter {
public:
    static constexpr float kCollectDelay = 0.1f;

    // The launcher of the running level: the first one made; later ones destroy themselves.
    static BubblesShooter* Instance();

    // --- settings ---
    Ref<GameObject> bubblePosition;
    Ref<GameObject> nextBubblePosition;
    Ref<GameObject> instantiateBubblePosition;
    // Raised at every shot just before the flight; the scene connects the move counter.
    Event<> ShootEvent;
    GetShootBubbleMode getShootBubbleMode = GetShootBubbleMode::FromBoardAtStart;
    float speed = 5.0f;
    EaseAnim ease = EaseAnim::EaseLinear;
    int multiRaysCount = 4;
    int nReflections = 10;
    float lastRayLength = 0.2f;
    bool comleteShootLine = false;
    float colliderScale = 0.5f;
    float swapArcHeight = 1.0f;
    float swapSpeed = 30.0f;
    Vector2 leftBound{-1.0f, 0.7f};
    Vector2 rightBound{1.0f, 0.7f};
    float sqDist = 4.0f;
    bool debug = false;
    bool showDebugLines = false;
    bool debugSwapPath = false;

    // --- services; unset ones fall back to the scene's instances ---
    // The grid played; default: the board's current grid, else the newest grid.
    MatchGrid* grid = nullptr;
    Ref<TouchPad> touchPad;
    // Sets the player's level score to 0 at level start.
    std::function<void()> ResetLevelScore;
    // Deactivates the active booster (the booster system); without it a tap on a launcher ball
    // while a booster ball is loaded gives the ordinary bubble back directly.
    std::function<void()> DeActivateActiveBooster;
    // What the scene adds to a ball as it leaves (the level scene: a fading trail behind it).
    std::function<void(GameObject& ball)> decorateFlyingBall;

    // --- the board's calls ---
    void InitStart(int minBubbleScore) override;
    bool TouchInRange() override;
    void ShowShootLine() override;
    void HideShootLine() override;
    void CleanTargets() override;
    bool CanShoot() const override { return static_cast<bool>(freeTargetGridCell_); }
    void Shoot(Continuation completeCallBack) override;
    void ShootCollect(Continuation completeCallBack) override;
    int BubbleScore() const override;

    // --- other parts' calls ---
    void Swap(std::function<void()> completeCallBack);
    void SetNextBubble(std::function<void()> completeCallBack);
    void DestroyHiddenShootBubble();
    void ShootBubbleClickEventHandler();
    void BoosterActivateEventHandler(const Template& ballTemplate);
    void BoosterDeActivateEventHandler();
    void CharacterBallActivateEventHandler(const CharacterBallThrow& characterBall);
    // Brings the character's ball into the shooting slot as the pointer would when it waits in the
    // next slot (a tap on the launcher swaps) or behind a booster ball (the booster is put back);
    // true when it moved. Nothing happens while it is already loaded or has not come yet.
    bool LoadCharacterBall();
    // One step of the landing-cell choice; public for the tests and the boosters.
    void SetShootTargets(GridCell* newHitGCell, Vector2 hitPoint, ShootBubble* sB);

    // --- state ---
    ShootBubble* shootBubble() const { return shootBubble_.Get(); }
    ShootBubble* shootBubbleNext() const { return shootBubbleNext_.Get(); }
    ShootBubble* hiddenShootBubble() const { return hiddenShootBubble_.Get(); }
    // The character's ball while it waits in either slot or behind a booster ball, else nullptr.
    ShootBubble* characterBall() const;
    GridCell* hitTargetGridCell() const { return hitTargetGridCell_.Get(); }
    GridCell* freeTargetGridCell() const { return freeTargetGridCell_.Get(); }
    const CellsGroup* shootGridCellsArea() const { return hasShootArea_ ? &shootArea_ : nullptr; }
    GridCell* matchBlocker() const { return matchBlocker_.Get(); }
    bool IsMatchIdArea() const { return isMatchIdArea; }
    // A refill is still bringing bubbles into the slots.
    bool Refilling() const { return refillsRunning_ > 0; }
    int GoodShoots() const { return goodShoots; }
    // Colour id of the bubble last shot (0 for a ball without a colour).
    int SbID() const { return sbID; }
    int MinBubbleScore() const { return minBubbleScore; }
    int ShootAreaLength() const;
    // The aimed shot changes the board: a bubble sticks or bursts, a booster's area holds cells.
    bool ShotTakesEffect() const;
    int AdditScore() const;
    int ShootScore() const;
    float ShootColliderScale() const { return colliderScale; }
    const SurfRaysBundle* LastRays() const { return lastRays; }
    const MultiRaySelector<MainObject>* RaySelector() const { return mRS.get(); }
    const std::vector<const MainObjectKind*>& ShootBubblesOnBoartAtStart() const {
        return shootBubblesOnBoartAtStart;
    }
    GameObject* ShootLine() const { return shootLine.Get(); }
    // The pooled aiming-line dots; surplus ones are hidden, never destroyed.
    const std::vector<Ref<SpriteRenderer>>& ShootLineObjects() const { return shootLineObjects; }
    const PolyLine* SwapPath() const { return swapPath.get(); }

    Event<Vector2> ChangeShootDirEvent;
    Event<const SurfRaysBundle*> ChangeShootRaysBundleEvent;

    // --- making balls ---
    ShootBubble* InstantiateShootBubble(int id, Vector3 position);
    ShootBubble* InstantiateShootBubble(const MainObjectKind* kind, Vector3 position);
    ShootBubble* InstantiateShootBubbleBooster(const Template& ballTemplate, Vector3 position);
    ShootBubble* InstantiateCharacterBall(const Template& ballTemplate, GameObject* tBall);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Colours (bubbles_shooter_refill.cpp).
    std::vector<const MainObjectKind*> GetShootBubblesFromBoard() const;
    const std::vector<const MainObjectKind*>& CurrentColours();
    const MainObjectKind* RandomColour(const std::vector<const MainObjectKind*>& colours);
    void RollInNext(const std::vector<const MainObjectKind*>& colours, float timeFactor,
                    std::function<void()> done);
    void MoveNextToCurrent(const std::vector<const MainObjectKind*>& colours, std::function<void()> done);
    ShootBubble* Prepare(GameObject& ball, Vector3 position);

    // Aiming (bubbles_shooter_aim.cpp).
    GridCell* ChooseLandingCell(GridCell* hitCell, Vector2 hitPoint) const;
    void SelectShootArea(GridCell* oldHit, GridCell* oldFree, const CellsGroup* oldArea);
    void SwitchOffHighlights();
    void ShowDots();
    void HideDots(std::size_t from);
    SpriteRenderer* Dot(std::size_t i);

    // Balls in the current slot (bubbles_shooter_balls.cpp).
    void HideOrDropCurrent();
    Routine CharacterBallRoutine(CharacterBallThrow characterBall);

    void CollectArea(CellsGroup area, Continuation completeCallBack);
    MatchGrid* Grid() const;
    TouchPad* Pad() const;
    Vector2 TouchWorldPos() const;
    Vector3 AnchorPosition(const Ref<GameObject>& anchor) const;
    Vector3 AnchorScale(const Ref<GameObject>& anchor) const;
    float BallRadius() const;

    bool isInstance_ = false;
    int refillsRunning_ = 0;
    int minBubbleScore = 10;
    int goodShoots = 0;
    std::vector<const MainObjectKind*> shootBubblesOnBoartAtStart;
    std::vector<const MainObjectKind*> shootBubblesOnBoartAtCurrTime;
    // The colours of new bubbles come from a stream of their own, split off the runtime's source at
    // level start: effects drawing from that source (more of them in the window than in the
    // simulator) must not change which bubbles a seed gives.
    Random colourRandom_;
    Ref<GameObject> shootLine;
    std::vector<Ref<SpriteRenderer>> shootLineObjects;
    Vector3 startScale;
    Vector3 endScale;
    std::unique_ptr<MultiRaySelector<MainObject>> mRS;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Vector3 nextScale{1.0f, 1.0f, 1.0f};
    bool isMatchIdArea = false;
    // Fewest cells the aimed area collects: 2 for a same-colour group, 1 for a booster's area.
    int smallestCollect_ = 2;
    int sbID = 0;
    Ref<GridCell> matchBlocker_;
    std::unique_ptr<PolyLine> swapPath;
    std::unique_ptr<PolyLine> swapPathReverse;
    std::unique_ptr<PolyLine> initPath;
    const SurfRaysBundle* lastRays = nullptr;

    Ref<ShootBubble> shootBubble_;
    Ref<ShootBubble> shootBubbleNext_;
    Ref<ShootBubble> hiddenShootBubble_;
    // The character's ball while it is in the launcher, and while a booster ball stands in for it.
    Ref<ShootBubble> characterBall_;
    Ref<ShootBubble> setAsideCharacterBall_;
    Ref<GridCell> hitTargetGridCell_;
    Ref<GridCell> freeTargetGridCell_;
    // The area the aim would collect (when hasShootArea_), and the one before it; both refilled in
    // place while aiming, so their memory is reused from frame to frame.
    CellsGroup shootArea_;
    CellsGroup lastShootArea_;
    bool hasShootArea_ = false;
};

}  // namespace qv
