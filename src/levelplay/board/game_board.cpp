/*
 * Runs one level from its set-up to the result window. Awake claims the board service, Start
 * builds the grid and connects the win controller, and BeginPlay opens the way for Update once the
 * grid has scrolled in. Update polls the result and aims while the state is Shooting. A shot runs
 * a sequence of shoot, collect, drop and scroll steps, with touch and controls off until the last
 * step turns them on again. Callbacks hold the board through Ref, as it may be destroyed before
 * they run.
 */
#include "levelplay/board/game_board.h"

#include "levelplay/board/level_context.h"
#include "levelplay/collect/cells_group.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/main_object.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "platform/time_state.h"
#include "platform/ui/modal_layer.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

namespace {
// The victory window waits at least this long after the win, and until nothing falls.
constexpr float kWinDelaySeconds = 3.0f;
}  // namespace

// These three accessors return references into shared state, so assigning to the call, as in
// GState() = GameState::Shooting, changes that state.
GameMode& GameBoard::GMode() {
    return LevelChoice::Current().mode;
}
GameState& GameBoard::GState() {
    return LevelContext::Current().state;
}
bool& GameBoard::showLevelMission() {
    return LevelChoice::Current().showLevelMission;
}

GameBoard::GameBoard() = default;
GameBoard::~GameBoard() = default;

GameBoard* GameBoard::Instance() {
    return CurrentService<GameBoard>();
}

void GameBoard::Awake() {
    started_ = false;
    // A board whose claim fails destroys its own object, and isInstance_ stays false so that Start
    // does nothing if it still runs.
    if (!GetRuntime().Services().Claim(this)) {
        GetRuntime().Destroy(&gameObject());
        return;
    }
    isInstance_ = true;
}

void GameBoard::Start() {
    if (!isInstance_) return;
    StartInMode();
    // The footer waits for this (WhenReady), made before or after the board.
    GetRuntime().Services().MarkReady(this);
}

void GameBoard::StartInMode() {
    if (GMode() == GameMode::Edit) {
        Log::Debug("start edit mode");
        resultShowed_ = false;
        return;
    }
    GState() = GameState::Shooting;
    Log::Debug("start play mode");
    CreateGameBoard(false);
    if (gConstructor) {
        GetRuntime().DestroyImmediate(gConstructor);
        gConstructor = nullptr;
    }
    if (bubblesShooter) bubblesShooter->InitStart(minBubbleScore);

    // The order of the division matters for an odd sum: scores of 10 and 15 with three objects
    // give 3 * 25 / 2 = 37, while halving the sum first would give 36.
    if (currentGrid_ && profile) {
        // Multiply first, then divide: with the defaults each scoring object counts 25.
        int average = currentGrid_->GetObjectCountWithScore() * (minBubbleScore + maxBubbleScore) / 2;
        profile->SetAverageScore(average);
        Log::Debug("AverageScore: ", average);
    }
    if (winController) {
        LevelConstructSet* lc = profile ? profile->LcSet() : nullptr;
        winController->InitStart(lc ? &lc->LevelMission() : nullptr, this);
        // The handlers hold the board weakly: the win controller may outlive it in a scene change.
        Ref<GameBoard> self(this);
        winController->LevelWinEvent.Add([self] {
            if (self) self->GoToDTMode();
        });
        winController->LevelLooseEvent.Add([self] {
            if (self) self->GoToDTMode();
        });
        winController->LevelPreLooseEvent.Add([self] {
            if (self) self->PreLooseEventHandler();
        });
    }
    GameBoardStartEvent();

    Ref<GameBoard> self(this);
    auto begin = [self] {
        if (self) self->BeginPlay();
    };
    // With a mission window, the scroll starts when the window closes and play starts when the
    // scroll ends. Otherwise play waits for the scroll alone, or starts at once when there is no
    // grid.
    if (showLevelMission() && missionWindow && popups) {
        popups->ShowPopUp(missionWindow, [self, begin] {
            if (self && self->currentGrid_) self->currentGrid_->MoveToVisible(begin);
        });
    } else if (currentGrid_) {
        currentGrid_->MoveToVisible(begin);
    } else {
        begin();
    }
    resultShowed_ = false;
}

// Until started_ is set, Update returns early, so there is no aiming and no result window while
// the grid scrolls in.
void GameBoard::BeginPlay() {
    if (GMode() == GameMode::Play) started_ = true;
    StartGameEvent();
}

void GameBoard::CreateGameBoard(bool move) {
    LevelConstructSet* lc = profile ? profile->LcSet() : nullptr;
    GameObjectsSet* catalog = profile ? profile->GOSet() : nullptr;
    // Returning here leaves currentGrid_ as it was, null on a first build, which is why the other
    // methods test it before use.
    if (!lc || !catalog) {
        Log::Warn("the board has no level data or catalog; nothing to build");
        return;
    }
    Log::Debug("level set: ", lc->name);
    Log::Debug("curr level: ", profile->CurrentLevel());
    const std::string* picture = catalog->GetBackGround(lc->BackGround());
    SetBackGround(picture ? *picture : std::string());

    if (GMode() == GameMode::Play) {
        // The new grid is constructed before the assignment frees the old one, so the old grid's
        // contents are destroyed first.
        if (currentGrid_) currentGrid_->DestroyGrid();
        currentGrid_ = std::make_unique<MatchGrid>(lc, catalog, GridContainer, SortingOrder::Base, GMode());
        if (visibleRowsCount > 0) currentGrid_->visibleRowsCount = visibleRowsCount;
        currentGrid_->AddEmptyRow();
    } else if (currentGrid_ && currentGrid_->LcSet == lc) {
        currentGrid_->Rebuild(catalog, SortingOrder::Base, GMode());
    } else {
        DestroyGrid();
        currentGrid_ = std::make_unique<MatchGrid>(lc, catalog, GridContainer, SortingOrder::Base, GMode());
    }
    if (move) currentGrid_->MoveToVisible(nullptr);
}

void GameBoard::SetControlActivity(bool activityGrid, bool activityMenu) {
    if (touchPad) touchPad->SetTouchActivity(activityGrid);
    if (header) header->SetControlActivity(activityMenu);
    if (footer) footer->SetControlActivity(activityMenu);
}

void GameBoard::GoToShootMode() {
    SetControlActivity(true, true);
    GState() = GameState::Shooting;
}

void GameBoard::GoToDTMode() {
    SetControlActivity(false, false);
    GState() = GameState::DisableTouch;
}

void GameBoard::DestroyGrid() {
    if (currentGrid_) {
        currentGrid_->DestroyGrid();
        currentGrid_.reset();
    }
}

std::string GameBoard::BackGround() const {
    return backGround ? backGroundName_ : std::string();
}

void GameBoard::SetBackGround(const std::string& picture) {
    if (!backGround) return;
    backGroundName_ = picture;
    backGround->sprite = LookupSprite(picture);
}

void GameBoard::Update() {
    if (!started_ || GMode() == GameMode::Edit || !winController) return;
    gameResult_ = winController->Result();

    // The delay is tested before the frame's time is added: with frames of 0.5 s, six bring it to
    // 3.0 and the seventh opens the window, if nothing is falling by then. Setting resultShowed_
    // keeps PassLevel and the window from being repeated on later frames.
    if (gameResult_ == GameResult::Win) {
        if (resultShowed_) {
            delayWin_ += Time::deltaTime();
        } else if (MainObject::FallDownCount() <= 0 && delayWin_ >= kWinDelaySeconds) {
            resultShowed_ = true;
            if (profile) profile->PassLevel();
            Log::Debug("gameResult: ", ToString(gameResult_), ", showvictory");
            if (popups) popups->ShowPopUpByDescription("victory");
            delayWin_ = 0.0f;
        } else {
            delayWin_ += Time::deltaTime();
        }
        return;
    }
    // The flag limits the lost life and the window to one time, although the result is polled on
    // every frame.
    if (gameResult_ == GameResult::Loose && !resultShowed_) {
        resultShowed_ = true;
        if (profile) profile->AddLifes(-1);
        if (popups) popups->ShowPopUpByDescription("failed");
        return;
    }
    if (GState() == GameState::Shooting) AimingStep();
}

void GameBoard::AimingStep() {
    if (!bubblesShooter) return;
    // Nothing is aimed or fired while a window, message, advertisement or dialog is up, whatever
    // the pointer or the keys did before it came.
    if (ModalLayerUp(GetRuntime())) {
        bubblesShooter->HideShootLine();
        bubblesShooter->CleanTargets();
        return;
    }
    bool touched = touchPad && touchPad->IsTouched();
    if (touched) {
        if (bubblesShooter->TouchInRange()) {
            bubblesShooter->ShowShootLine();
        } else {
            bubblesShooter->HideShootLine();
            // Dropping the targets outside the range means that letting go there selects no cell,
            // so CanShoot is false and nothing is fired.
            bubblesShooter->CleanTargets();
        }
        return;
    }
    bubblesShooter->HideShootLine();
    // This is reached on every frame without a touch, so a shot is a release that finds a target
    // still selected.
    if (!bubblesShooter->CanShoot()) return;
    Fire();
}

void GameBoard::Fire() {
    // Leaving the Shooting state first keeps Update from aiming, and so from replacing mainSeq_
    // while this shot's steps still run.
    GoToDTMode();
    dropPending_ = true;
    Ref<GameBoard> self(this);
    mainSeq_ = std::make_unique<TweenSeq>();
    mainSeq_->Add([self](Continuation done) {
        if (self && self->bubblesShooter)
            self->bubblesShooter->Shoot(done);
        else if (done)
            done();
    });
    mainSeq_->Add([self](Continuation done) {
        if (self && self->bubblesShooter)
            self->bubblesShooter->ShootCollect(done);
        else if (done)
            done();
    });
    mainSeq_->Add([self](Continuation done) {
        if (self) self->DropAndCheck(done);
    });
    mainSeq_->Add([self](Continuation done) {
        if (self) self->ScrollAndFinish(done);
    });
    mainSeq_->Start();
}

void GameBoard::DropAndCheck(Continuation done) {
    bubblesShooter->CleanTargets();
    // The flag must be cleared before DropDetached, which does nothing while it is set. The result
    // is checked after the drop, and the empty row is added before the next step scrolls the grid.
    dropPending_ = false;
    DropDetached();
    if (winController) winController->CheckResult();
    if (currentGrid_) currentGrid_->AddEmptyRow();
    if (done) done();
}

void GameBoard::DropDetached() {
    if (dropPending_ || !currentGrid_) return;
    // The group is a member so that it outlives this call; the next drop replaces it. Without a
    // launcher the bubbles score minBubbleScore.
    detCells_ = std::make_unique<CellsGroup>();
    detCells_->AddRange(currentGrid_->GetDetacheCells());
    detCells_->FallDownCollect(bubblesShooter ? bubblesShooter->BubbleScore() : minBubbleScore, nullptr);
}

void GameBoard::ScrollAndFinish(Continuation done) {
    Ref<GameBoard> self(this);
    auto after = [self, done] {
        if (!self) return;
        GameBoard& b = *self;
        // On a win all the bubbles still on the grid fall and score too, and the grid scrolls
        // again without anything waiting for it.
        if (b.winController && b.winController->Result() == GameResult::Win && b.currentGrid_) {
            b.detCells_ = std::make_unique<CellsGroup>();
            b.detCells_->AddRange(b.currentGrid_->GetNotEmptyCells());
            b.detCells_->FallDownCollect(
                b.bubblesShooter ? b.bubblesShooter->BubbleScore() : b.minBubbleScore, nullptr);
            b.currentGrid_->MoveToVisible(nullptr);
        }
        if (b.winController) b.winController->CheckResult();
        // The state returns to Shooting after a win as well, but Update leaves through its win
        // branch before it reaches the aiming.
        b.GoToShootMode();
        if (done) done();
    };
    if (currentGrid_) {
        currentGrid_->MoveToVisible(after);
    } else {
        after();
    }
}

void GameBoard::PreLooseEventHandler() {
    if (!almostPU || !popups || !winController) return;
    winController->SetAlmost(popups->CreateWindow(almostPU));
}

void GameBoard::OnDestroy() {
    // Breaks off a shot in progress; a board that has never fired has no sequence.
    if (mainSeq_) mainSeq_->Break();
}

}  // namespace qv
