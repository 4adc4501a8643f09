/*
 * Gives tests a GameBoard that advances one frame at a time, with recorders in place of its
 * collaborators. SetUp clears static state, loads the catalog and then the level, and points the
 * board at the fakes; it runs no frame, so a test can still change board fields before the board
 * starts. A test then sets fake fields, steps the runtime and reads the counters back. The fakes
 * run a continuation before they return, so a delay seen in a test comes from the board or the
 * runtime.
 */
#pragma once
// A level scene in miniature: the real board and grid on a shipped level, with scripted stand-ins
// for the launcher, the win controller, the profile, the popups and the touch pad.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/main_object.h"
#include "platform/camera.h"
#include "platform/runtime.h"

namespace qv::testing_board {

struct FakeShooter : IBubblesShooter {
    bool canShoot = false;
    bool inRange = true;
    int shots = 0, collects = 0, shown = 0;
    void InitStart(int) override {}
    bool TouchInRange() override { return inRange; }
    void ShowShootLine() override { ++shown; }
    void HideShootLine() override {}
    void CleanTargets() override {}
    bool CanShoot() const override { return canShoot; }
    void Shoot(Continuation done) override {
        ++shots;
        // One permission gives one shot: the flag drops before the continuation runs, so a board
        // that asks CanShoot again, even from inside it, gets false.
        canShoot = false;
        if (done) done();
    }
    void ShootCollect(Continuation done) override {
        ++collects;
        if (done) done();
    }
    int BubbleScore() const override { return 10; }
};

struct FakeWin : IWinController {
    GameResult result = GameResult::None;
    // CheckResult counts and leaves result alone, so a test decides the outcome by setting that
    // field itself.
    int checks = 0;
    GameObject* almost = nullptr;
    void InitStart(MissionConstruct*, GameBoard*) override {}
    void CheckResult() override { ++checks; }
    GameResult Result() const override { return result; }
    void SetAlmost(GameObject* w) override { almost = w; }
};

struct FakeProfile : IPlayerProfile {
    std::shared_ptr<LevelConstructSet> level;
    std::shared_ptr<GameObjectsSet> catalog;
    int average = -1, passed = 0, lifeChanges = 0;
    int CurrentLevel() const override { return 0; }
    LevelConstructSet* LcSet() const override { return level.get(); }
    GameObjectsSet* GOSet() const override { return catalog.get(); }
    void SetAverageScore(int a) override { average = a; }
    void PassLevel() override { ++passed; }
    void AddLifes(int n) override { lifeChanges += n; }
};

struct FakePopups : IPopups {
    std::vector<std::string> shown;
    int created = 0;
    // The template is ignored and the window closes at once, so a board waiting on onClose goes on
    // within the same call.
    void ShowPopUp(const Template&, Continuation onClose) override {
        shown.push_back("mission");
        if (onClose) onClose();
    }
    void ShowPopUpByDescription(const std::string& d) override { shown.push_back(d); }
    GameObject* CreateWindow(const Template& t) override {
        ++created;
        return t.Instantiate();
    }
};

struct FakeTouch : ITouchState {
    bool touched = false;
    bool active = true;
    bool IsTouched() const override { return touched; }
    void SetTouchActivity(bool a) override { active = a; }
};

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // These four values are static and outlive a test, so they are reset before the new board
        // exists; a fall count left above zero would hold back the next victory window.
        GameEvents::ClearAll();
        MainObject::FallDownCount() = 0;
        GameBoard::GMode() = GameMode::Play;
        GameBoard::showLevelMission() = false;
        auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
        ASSERT_TRUE(catalog) << catalog.error();
        // Stored before the level is loaded, because LoadLevelFile is given the catalog from here.
        profile.catalog = catalog.value();
        auto level =
            LoadLevelFile(std::string(QV_SOURCE_CONTENT) + "/levels/level_001.json", *profile.catalog);
        ASSERT_TRUE(level) << level.error();
        profile.level = level.value();

        GameObject& cam = rt.CreateObject("Main Camera");
        cam.AddComponent<Camera>()->orthographicSize = 5.0f;
        GameObject& container = rt.CreateObject("GridContainer");
        GameObject& boardObj = rt.CreateObject("GameBoard");
        board = boardObj.AddComponent<GameBoard>();
        board->GridContainer = &container;
        board->winController = &win;
        board->bubblesShooter = &shooter;
        board->profile = &profile;
        board->popups = &popups;
        board->touchPad = &touch;
    }

    void StepSeconds(float seconds) {
        // Runs whole frames until their sum reaches the time, so it can overshoot by a frame; zero
        // seconds runs none.
        for (float t = 0; t < seconds; t += kFrame) rt.Step(kFrame);
    }
    void StepUntilStarted() {
        // The cap of 1000 frames, about 28.6 seconds of game time, turns a board that does not
        // start into a failure instead of a hang.
        for (int i = 0; i < 1000 && !board->Started(); ++i) rt.Step(kFrame);
        ASSERT_TRUE(board->Started());
    }

    static constexpr float kFrame = 1.0f / 35.0f;
    Runtime rt;
    FakeShooter shooter;
    FakeWin win;
    FakeProfile profile;
    FakePopups popups;
    FakeTouch touch;
    GameBoard* board = nullptr;
};

}  // namespace qv::testing_board
