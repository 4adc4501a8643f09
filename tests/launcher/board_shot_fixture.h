#pragma once
// Whole shots on a small level, headless: the real board, grid, walls, touch pad and launcher,
// with stand-ins for the win controller, the profile and the popups.

#include <memory>
#include <string>
#include <vector>

#include "launcher_fixture.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/touch_pad_state.h"
#include "shooting/launcher/level_walls.h"

namespace qv::launcher_test {

struct MovesCounter : IWinController {
    int moves = 0;
    int checks = 0;
    void InitStart(MissionConstruct*, GameBoard*) override {}
    void CheckResult() override { ++checks; }
    GameResult Result() const override { return GameResult::None; }
    void SetAlmost(GameObject*) override {}
    void ShootEventHandler() { ++moves; }
};

struct Profile : IPlayerProfile {
    std::shared_ptr<LevelConstructSet> level;
    std::shared_ptr<GameObjectsSet> catalog;
    int levelScoreResets = 0;
    int CurrentLevel() const override { return 0; }
    LevelConstructSet* LcSet() const override { return level.get(); }
    GameObjectsSet* GOSet() const override { return catalog.get(); }
    void SetAverageScore(int) override {}
    void PassLevel() override {}
    void AddLifes(int) override {}
};

struct Popups : IPopups {
    void ShowPopUp(const Template&, Continuation onClose) override {
        if (onClose) onClose();
    }
    void ShowPopUpByDescription(const std::string&) override {}
    GameObject* CreateWindow(const Template&) override { return nullptr; }
};

class BoardShotFixture : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        GameBoard::GMode() = GameMode::Play;
        GameBoard::showLevelMission() = false;
        profile.catalog = catalog;
    }
    // The level is 10 rows of 7, drawn by the picture; the launcher sits at `at`.
    void StartBoard(const std::vector<std::string>& picture, Vector2 at = {0, -4}) {
        profile.level = test::DrawLevel(10, 7, picture, *catalog);
        MakeLauncher(at, nullptr);
        launcher->ShootEvent.Add([this] { win.ShootEventHandler(); });
        launcher->ResetLevelScore = [this] { ++profile.levelScoreResets; };
        board = rt.CreateObject("GameBoard").AddComponent<GameBoard>();
        board->GridContainer = container;
        board->winController = &win;
        board->bubblesShooter = launcher;
        board->profile = &profile;
        board->popups = &popups;
        board->touchPad = &touch;
        rt.Step(kFrame);
        ASSERT_NE(board->CurrentGrid(), nullptr);
        walls = CreateLevelWalls(rt, *board->CurrentGrid());
        ASSERT_TRUE(RunUntil([&] { return board->Started() && QueueAtRest(); }));
    }
    GridCell* BoardCell(int row, int col) { return (*board->CurrentGrid())(row, col); }
    // A touch three units from the launcher in the direction of `world`.
    Vector2 Toward(Vector2 world) const {
        const Vector2 from = launcher->gameObject().Position().XY();
        return from + (world - from).Normalized() * 3.0f;
    }
    // Holds the finger for a few frames at `touchAt`, then lifts it.
    void AimAndRelease(Vector2 touchAt) {
        Press(touchAt);
        RunSeconds(0.1f);
    }
    void Lift(Vector2 touchAt) {
        Release(touchAt);
        ASSERT_TRUE(RunUntil([&] {
            return GameBoard::GState() == GameState::Shooting && MainObject::FallDownCount() == 0 &&
                   QueueAtRest() && launcher->freeTargetGridCell() == nullptr;
        }));
    }

    MovesCounter win;
    Profile profile;
    Popups popups;
    TouchPadState touch{nullptr};
    GameBoard* board = nullptr;
    LevelWalls walls;
};

}  // namespace qv::launcher_test
