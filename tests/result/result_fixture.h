#pragma once
// A level scene in miniature for the level result: the real board, grid and win controller on the
// shipped catalog, levels drawn as text inside each test (tests/support/board_picture.h; the
// picture's first row is the ceiling, grid row 2) and read through the level loader, and
// stand-ins for the launcher, profile, popups and touch pad. "*" is red carrying a star.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/result/win_controller.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "tests/support/board_picture.h"

namespace qv::testing_result {

inline constexpr int kCollectStars = 400000;
inline constexpr int kPopAll = 400001;
inline constexpr int kTopRow = 400002;
inline constexpr int kRaise = 400003;
inline constexpr int kStar = 100001;

// A launcher whose shots the test scripts: a shot flies only while `canShoot` is set, and each
// flying shot raises ShootEvent, as the real launcher does.
struct ScriptedShooter : IBubblesShooter {
    bool canShoot = false;
    int shots = 0;
    Event<> ShootEvent;
    void InitStart(int) override {}
    bool TouchInRange() override { return true; }
    void ShowShootLine() override {}
    void HideShootLine() override {}
    void CleanTargets() override {}
    bool CanShoot() const override { return canShoot; }
    void Shoot(Continuation done) override {
        ++shots;
        canShoot = false;
        ShootEvent();
        if (done) done();
    }
    void ShootCollect(Continuation done) override {
        if (done) done();
    }
    int BubbleScore() const override { return 10; }
};

struct StubProfile : IPlayerProfile {
    std::shared_ptr<LevelConstructSet> level;
    std::shared_ptr<GameObjectsSet> catalog;
    int passed = 0, lifeChanges = 0;
    int CurrentLevel() const override { return 0; }
    LevelConstructSet* LcSet() const override { return level.get(); }
    GameObjectsSet* GOSet() const override { return catalog.get(); }
    void SetAverageScore(int) override {}
    void PassLevel() override { ++passed; }
    void AddLifes(int n) override { lifeChanges += n; }
};

struct StubPopups : IPopups {
    std::vector<std::string> shown;
    void ShowPopUp(const Template&, Continuation onClose) override {
        if (onClose) onClose();
    }
    void ShowPopUpByDescription(const std::string& d) override { shown.push_back(d); }
    GameObject* CreateWindow(const Template& t) override { return t.Instantiate(); }
};

struct StubTouch : ITouchState {
    bool touched = false;
    bool IsTouched() const override { return touched; }
    void SetTouchActivity(bool) override {}
};

// The level file text for a mission and a picture of the rows from the ceiling down.
inline std::string LevelJson(const std::string& mission, const std::vector<std::string>& picture,
                             GameObjectsSet& catalog, int horSize = 11, int vertSize = 10) {
    std::ostringstream cells;
    bool first = true;
    for (const GCellObects& cell : test::DrawBoard(picture, catalog, MatchGrid::serviceRowsCount)) {
        cells << (first ? "" : ",\n") << "{\"row\": " << cell.row << ", \"column\": " << cell.column
              << ", \"gridObjects\": [";
        for (std::size_t k = 0; k < cell.gridObjects.size(); ++k)
            cells << (k ? ", " : "") << "{\"id\": " << cell.gridObjects[k].id << "}";
        cells << "]}";
        first = false;
    }
    return "{\"vertSize\": " + std::to_string(vertSize) + ", \"horSize\": " + std::to_string(horSize) +
           ", \"backGroundNumber\": 0, \"levelMission\": " + mission + ", \"cells\": [" + cells.str() + "]}";
}

inline std::string Moves(int target, int count, int moves) {
    return "{\"gameTargetID\": " + std::to_string(target) +
           ", \"gameTargetCount\": " + std::to_string(count) +
           ", \"movesConstrain\": " + std::to_string(moves) + "}";
}

inline std::string Timed(int target, int count, int seconds) {
    return "{\"gameTargetID\": " + std::to_string(target) +
           ", \"gameTargetCount\": " + std::to_string(count) +
           ", \"timeConstrain\": " + std::to_string(seconds) + "}";
}

class ResultFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 35.0f;

    void SetUp() override {
        GameEvents::ClearAll();
        MainObject::FallDownCount() = 0;
        GameBoard::GMode() = GameMode::Play;
        GameBoard::showLevelMission() = false;
        auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
        ASSERT_TRUE(catalog) << catalog.error();
        profile.catalog = catalog.value();

        GameObject& cam = rt.CreateObject("Main Camera");
        cam.AddComponent<Camera>()->orthographicSize = 5.0f;
        container = &rt.CreateObject("GridContainer");
        win = rt.CreateObject("WinController").AddComponent<WinController>();
        shotSubscription = Subscription(shooter.ShootEvent, [this] { win->ShootEventHandler(); });
    }
    void TearDown() override { GameEvents::ClearAll(); }

    // Builds the board on the level and runs frames until play has begun.
    void StartLevel(const std::string& mission, const std::vector<std::string>& picture, int horSize = 11) {
        BuildBoard(mission, picture, horSize);
        RunUntilStarted();
    }
    void BuildBoard(const std::string& mission, const std::vector<std::string>& picture, int horSize = 11) {
        auto level = ParseLevel(LevelJson(mission, picture, *profile.catalog, horSize), "test_level.json",
                                *profile.catalog);
        ASSERT_TRUE(level) << level.error();
        profile.level = level.value();
        board = rt.CreateObject("GameBoard").AddComponent<GameBoard>();
        board->GridContainer = container;
        board->winController = win;
        board->bubblesShooter = &shooter;
        board->profile = &profile;
        board->popups = &popups;
        board->touchPad = &touch;
        board->raiseObject = raiseObject;
        board->almostPU = almostPU;
    }
    void RunUntilStarted() {
        for (int i = 0; i < 1000 && !board->Started(); ++i) rt.Step(kFrame);
        ASSERT_TRUE(board->Started());
    }

    MatchGrid& Grid() { return *board->CurrentGrid(); }
    // The cell at a row counted from the ceiling (0 = row 2 of the grid).
    GridCell* Cell(int rowFromCeiling, int col) { return Grid()(rowFromCeiling + 2, col); }
    void Clear(int rowFromCeiling, int col) { Cell(rowFromCeiling, col)->DestroyGridObjects(); }
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) rt.Step(kFrame);
    }
    // One shot through the board's own loop: fire, then let its steps and scrolls finish.
    void Shoot() {
        shooter.canShoot = true;
        for (int i = 0; i < 400 && (shooter.canShoot || GameBoard::GState() != GameState::Shooting); ++i)
            rt.Step(kFrame);
        ASSERT_FALSE(shooter.canShoot) << "the board did not fire";
        ASSERT_EQ(GameBoard::GState(), GameState::Shooting) << "the shot did not finish";
    }

    Runtime rt;
    ScriptedShooter shooter;
    StubProfile profile;
    StubPopups popups;
    StubTouch touch;
    GameObject* container = nullptr;
    GameObject* raiseObject = nullptr;
    Template almostPU;
    WinController* win = nullptr;
    GameBoard* board = nullptr;
    Subscription shotSubscription;
};

}  // namespace qv::testing_result
