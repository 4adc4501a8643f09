/*
 * Runs a real GameBoard on a drawn level, with fakes in place of the shooter, win controller,
 * profile, popups and touch pad. SetUp resets the static state and registers the special bubbles;
 * a test then calls Start, which builds the catalog and level, wires the board and steps it until
 * it has started. After that the test changes cells or raises events, advances time with
 * StepSeconds, and reads the cells, the score and the fakes. TearDown clears the static state
 * again, because it would otherwise carry over into the next test.
 */
#pragma once
// A running board on a small drawn level (tests/support/board_picture.h draws it), with the
// special bubbles registered and an absorbing bubble kind (drawn "a") added to the catalog.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../board/board_fixture.h"
#include "../grid/grid_fixture.h"
#include "levelplay/behaviours/bubble_behaviours.h"
#include "levelplay/behaviours/rum_behavior.h"
#include "levelplay/data/mission_construct.h"
#include "levelplay/objects/creator.h"
#include "toolkit/tween/simple_tween.h"

namespace qv::test {

// Must equal the id that Enumerate gives the kind Start appends to the catalog. If the kinds made
// by MakeCatalog change, this number may have to follow.
inline constexpr int kAbsorb = 17;

class SpecialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEvents::ClearAll();
        MainObject::FallDownCount() = 0;
        GameBoard::GMode() = GameMode::Play;
        GameBoard::showLevelMission() = false;
        Creator::ClearRegistrations();
        RumBehavior::ResetFlyTarget();
        RegisterSpecialBubbles();
        // The sink holds this fixture's address, so TearDown must reset it before the fixture is
        // destroyed.
        GridObject::ScoreSink() = [this](int s) { scoreAdded += s; };
    }
    void TearDown() override {
        SimpleTween::ForceCancelAll();
        GridObject::ScoreSink() = nullptr;
        Creator::ClearRegistrations();
        RumBehavior::ResetFlyTarget();
        GameEvents::ClearAll();
    }

public:
    // Starts a board on the picture.
    MatchGrid& Start(int vertSize, int horSize, const std::vector<std::string>& picture) {
        std::shared_ptr<GameObjectsSet> catalog = MakeCatalog();
        MainObjectKind absorb;
        absorb.name = "absorber";
        absorb.picture = "bubble_absorb";
        absorb.match = Match::NotMatch;
        absorb.behaviours = {kAbsorbsBehaviourName};
        catalog->mainObjects.push_back(absorb);
        // The new kind was added to a finished catalog, so derived data and ids are renewed before
        // DrawLevel uses the catalog.
        catalog->ResetDerived();
        catalog->Enumerate();
        std::shared_ptr<LevelConstructSet> level = test::DrawLevel(vertSize, horSize, picture, *catalog);
        level->LevelMission().movesConstrain = 10;
        profile.catalog = catalog;
        profile.level = level;

        GameObject& cam = rt.CreateObject("Main Camera");
        cam.AddComponent<Camera>()->orthographicSize = 5.0f;
        GameObject& container = rt.CreateObject("GridContainer");
        GameObject& boardObj = rt.CreateObject("GameBoard");
        board = boardObj.AddComponent<GameBoard>();
        // These links must all be set before the first step below, since the board may use them
        // while starting.
        board->GridContainer = &container;
        board->winController = &win;
        board->bubblesShooter = &shooter;
        board->profile = &profile;
        board->popups = &popups;
        board->touchPad = &touch;
        // Starting may take many frames. The limit of 1000 turns a board that never starts into a
        // failed check instead of an endless loop.
        for (int i = 0; i < 1000 && !board->Started(); ++i) rt.Step(kFrame);
        EXPECT_TRUE(board->Started());
        scoreAdded = 0;
        return *board->CurrentGrid();
    }

    GridCell* Cell(int row, int col) { return (*board->CurrentGrid())(row, col); }
    // Returns -1 for a cell without a main object.
    int IdAt(int row, int col) {
        MainObject* m = Cell(row, col)->Mainobject();
        return m ? m->ID() : -1;
    }
    void StepSeconds(float seconds) {
        // Rounds up to whole frames: 0.1 seconds takes 4 steps, about 0.114 seconds.
        for (float t = 0; t < seconds; t += kFrame) rt.Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 35.0f;
    Runtime rt;
    testing_board::FakeShooter shooter;
    testing_board::FakeWin win;
    testing_board::FakeProfile profile;
    testing_board::FakePopups popups;
    testing_board::FakeTouch touch;
    // Null until Start has run, so Cell and IdAt may be called only after it.
    GameBoard* board = nullptr;
    int scoreAdded = 0;
};

}  // namespace qv::test
