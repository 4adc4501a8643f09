#include "scenes/level_scene.h"

#include "levelplay/behaviours/bubble_behaviours.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/level_context.h"
#include "levelplay/board/touch_pad_state.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/objects/grid_object.h"
#include "levelplay/result/win_controller.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/ui_event_system.h"
#include "presentation/effects/sprite_trail.h"
#include "presentation/ui/ui_touch_bridge.h"
#include "progression/profile/board_profile.h"
#include "progression/profile/match_player.h"
#include "scenes/scene_parts.h"
#include "shooting/boosters/booster_setup.h"
#include "shooting/character/game_character.h"
#include "shooting/character/level_owls.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "shooting/launcher/level_walls.h"
#include "shooting/pathfinding/raise_object_setup.h"
#include "toolkit/touch/touch_pad.h"

namespace qv {

void RecordingPopups::ShowPopUp(const Template& window, Continuation onClose) {
    shown.push_back(window.name.empty() ? "popup" : window.name);
    if (onClose) onClose();
}

void RecordingPopups::ShowPopUpByDescription(const std::string& description) {
    shown.push_back(description);
}

GameObject* RecordingPopups::CreateWindow(const Template& window) {
    shown.push_back(window.name.empty() ? "window" : window.name);
    return window.Instantiate();
}

namespace {

// Owns the plain (non-component) services the board talks to, for as long as the scene lives.
class LevelSceneServices final : public Component {
public:
    BoardProfile profile;
    TouchPadState touchState;
    RecordingPopups popups;

protected:
    void OnDestroy() override { GridObject::ScoreSink() = nullptr; }
};

// Launcher anchors relative to the bottom of the view.
constexpr float kLauncherAboveBottom = 1.25f;
constexpr float kNextBubbleLeft = 1.1f;
constexpr float kNextBubbleBelow = 0.35f;
// Flight speed in world units a second: the ceiling row at the top of the view, about 7.6 units
// above the launcher, is reached in 0.45 s, a short shot in a few frames.
constexpr float kShotSpeed = 17.0f;

}  // namespace

LevelScene BuildLevelScene(Runtime& rt, const LevelSceneConfig& config) {
    LevelScene scene;
    // Nothing of the last level (its subscribers, counts, score sink) reaches this one.
    LevelContext::Begin(rt);
    // Bubble kinds name their behaviours and effects; these give the names meaning.
    RegisterSpecialBubbles();
    float bottom = -config.viewHalfHeight;

    GameObject& cam = rt.CreateObject("Main Camera");
    scene.camera = cam.AddComponent<Camera>();
    scene.camera->orthographicSize = config.viewHalfHeight;

    // The profile starts first, so the board finds the level data loaded.
    scene.player = AddPlayerProfile(rt, config.levels, config.saveData);

    GameObject& bg = rt.CreateObject("BackGround");
    auto* bgRenderer = bg.AddComponent<SpriteRenderer>();
    bgRenderer->sortingOrder = -100;
    float aspect = scene.camera->Aspect();
    bgRenderer->size = {config.viewHalfHeight * 2.0f * aspect, config.viewHalfHeight * 2.0f};

    GameObject& container = rt.CreateObject("GridContainer");

    // The interface takes the presses that land on it before the play field sees them.
    GameObject& events = rt.CreateObject("EventSystem");
    events.AddComponent<UIEventSystem>();
    events.AddComponent<UITouchBridge>();

    GameObject& padObj = rt.CreateObject("TouchPad");
    scene.touchPad = padObj.AddComponent<TouchPad>();

    GameObject& winObj = rt.CreateObject("WinController");
    scene.winController = winObj.AddComponent<WinController>();

    GameObject& launcherObj = rt.CreateObject("BubblesShooter");
    launcherObj.SetPosition({0.0f, bottom + kLauncherAboveBottom, 0.0f});
    GameObject& shootAnchor = rt.CreateObject("BubblePosition", &launcherObj);
    GameObject& nextAnchor = rt.CreateObject("NextBubblePosition", &launcherObj);
    nextAnchor.SetLocalPosition({-kNextBubbleLeft, -kNextBubbleBelow, 0.0f});
    scene.shooter = launcherObj.AddComponent<BubblesShooter>();
    scene.shooter->bubblePosition = &shootAnchor;
    scene.shooter->nextBubblePosition = &nextAnchor;
    scene.shooter->instantiateBubblePosition = &nextAnchor;
    scene.shooter->touchPad = scene.touchPad;
    scene.shooter->speed = kShotSpeed;
    // A fading trail behind the ball while it flies (it goes with the ball on landing).
    scene.shooter->decorateFlyingBall = [](GameObject& ball) {
        if (!ball.GetComponent<SpriteTrail>()) ball.AddComponent<SpriteTrail>();
    };
    // The level says where new colours come from: on some, only colours still on the board.
    if (config.levels) {
        if (auto level = config.levels->GetLevelConstructSet(MatchPlayer::CurrentLevel()))
            scene.shooter->getShootBubbleMode =
                level->getShootBubbleMode == NewBubbleColours::FromCurrentBoard
                    ? GetShootBubbleMode::FromCurrentBoard
                    : GetShootBubbleMode::FromBoardAtStart;
    }
    Ref<WinController> win(scene.winController);
    scene.shooter->ShootEvent.Add([win] {
        if (win) win->ShootEventHandler();
    });
    Ref<MatchPlayer> player(scene.player);
    scene.shooter->ResetLevelScore = [player] {
        if (player) player->SetScore(0);
    };

    GameObject& boardObj = rt.CreateObject("GameBoard");
    auto* services = boardObj.AddComponent<LevelSceneServices>();
    services->profile = BoardProfile(scene.player);
    scene.popups = &services->popups;
    GridObject::ScoreSink() = [player](int score) {
        if (player) player->AddScore(score);
    };

    scene.board = boardObj.AddComponent<GameBoard>();
    GameBoard* board = scene.board;
    board->GridContainer = &container;
    board->winController = scene.winController;
    board->bubblesShooter = scene.shooter;
    board->backGround = bgRenderer;
    board->profile = &services->profile;
    board->popups = &services->popups;
    board->touchPad = &services->touchState;
    Ref<GameBoard> boardRef(board);
    Runtime* runtime = &rt;
    board->GameBoardStartEvent.Add([boardRef, runtime] {
        if (boardRef && boardRef->CurrentGrid()) CreateLevelWalls(*runtime, *boardRef->CurrentGrid());
    });

    // The creature that climbs to the ceiling on levels whose target is to free it.
    CreateRaiseObject(rt, *board);

    // Boosters follow the launcher, and the level character stands beside it.
    BoostersSetupConfig boosters;
    boosters.popups = &services->popups;
    boosters.winController = scene.winController;
    // Two owls to choose from in the mission window, each arriving on a level of its own: the
    // brown one's heavy ball first, the snowy one's blast ball later.
    boosters.characters.front().availableLevel = kOwlFromLevel;
    CharacterSettings snowy;
    snowy.name = "Snowy";
    snowy.picture = "character_snowy";
    snowy.ballBehaviour = "BlastBallFunc";
    snowy.ballName = "Blast ball";
    snowy.availableLevel = kSnowyOwlFromLevel;
    boosters.characters.push_back(snowy);
    if (!boosters.catalog && scene.player) boosters.catalog = scene.player->GoSet();
    BoostersAndCharacter made = InstallBoostersAndCharacter(rt, scene.shooter, boosters);
    // An owl that has not arrived yet is not shown beside the launcher either.
    for (GameCharacter* c : made.characters)
        if (c && !c->Available()) c->gameObject().SetActive(false);
    return scene;
}

}  // namespace qv
