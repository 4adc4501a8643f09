/*
 * Builds a hexagonal bubble grid from a text picture and drives it frame by frame. SetUp resets
 * the process-wide events, fall counter and score sink, then makes the catalog and the parent
 * object. A test calls Build before Cell, since Cell reads through the current grid, and moves
 * time with RunUntil or RunFrames.
 */
#pragma once
// A small catalog and levels drawn as text (tests/support/board_picture.h), for the grid, object
// and collection tests. The catalog: red, green, blue bubbles (ids 10, 11, 12), stone (NotMatch,
// 13), blocker (BlockAnyMatch, 14), ice (destroyable, two protection pictures, 15), "plain", a
// bubble without score (16); overlays: a protector (100000) and a plain one (100001).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levelplay/board/game_enums.h"
#include "levelplay/board/game_events.h"
#include "levelplay/collect/cells_group.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/creator.h"
#include "levelplay/objects/grid_object.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/objects/overlay_object.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "tests/support/board_picture.h"

namespace qv::test {

// These numbers are not passed to the set: they must agree with the order of the push_back calls
// in MakeCatalog, so a kind inserted in the middle shifts the ids after it.
inline constexpr int kRed = 10;
inline constexpr int kGreen = 11;
inline constexpr int kBlue = 12;
inline constexpr int kStone = 13;
inline constexpr int kBlocker = 14;
inline constexpr int kIce = 15;
inline constexpr int kNoScore = 16;
inline constexpr int kProtector = 100000;
inline constexpr int kPlainOverlay = 100001;

inline std::unique_ptr<GameObjectsSet> MakeCatalog() {
    auto set = std::make_unique<GameObjectsSet>();
    set->backGrounds = {"background_0"};
    auto bubble = [](std::string pic, Match m = Match::ById) {
        MainObjectKind k;
        k.name = pic;
        // The name is copied from pic above, so the move has to come second.
        k.picture = std::move(pic);
        k.match = m;
        k.scoreLabel = "score_flyer";
        return k;
    };
    set->mainObjects.push_back(bubble("red"));
    set->mainObjects.push_back(bubble("green"));
    set->mainObjects.push_back(bubble("blue"));
    set->mainObjects.push_back(bubble("stone", Match::NotMatch));
    set->mainObjects.push_back(bubble("blocker", Match::BlockAnyMatch));
    MainObjectKind ice = bubble("ice", Match::NotMatch);
    ice.isDestroyable = true;
    ice.protectionStateImages = {"ice_1", "ice_2"};
    // push_back copies the kind, so its fields must be set before this line.
    set->mainObjects.push_back(ice);
    MainObjectKind plain = bubble("plain");
    plain.withScore = false;
    set->mainObjects.push_back(plain);
    OverlayObjectKind protector;
    protector.picture = "chain";
    protector.isProtector = true;
    set->overlayObjects.push_back(protector);
    OverlayObjectKind overlay;
    overlay.picture = "sticker";
    set->overlayObjects.push_back(overlay);
    // Runs once both lists are complete, because the ids depend on their contents.
    set->Enumerate();
    return set;
}

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEvents::ClearAll();
        MainObject::FallDownCount() = 0;
        // The sink captures this fixture, so TearDown has to clear it before the object goes away.
        GridObject::ScoreSink() = [this](int s) { scoreAdded += s; };
        catalog = MakeCatalog();
        container = &rt.CreateObject("GridContainer");
    }
    void TearDown() override {
        GridObject::ScoreSink() = nullptr;
        GameEvents::ClearAll();
    }

    MatchGrid& Build(int vertSize, int horSize, const std::vector<std::string>& picture,
                     GameMode mode = GameMode::Play) {
        level = test::DrawLevel(vertSize, horSize, picture, *catalog);
        // The new grid is constructed before the assignment deletes the old one; tests that build
        // twice therefore call DestroyGrid first. The returned reference ends with the next Build.
        grid = std::make_unique<MatchGrid>(level.get(), catalog.get(), container, SortingOrder::Base, mode);
        return *grid;
    }

    GridCell* Cell(int row, int col) { return (*grid)(row, col); }
    // Runs frames of 1/35 s until the condition holds or the frame budget is spent.
    template <class F>
    bool RunUntil(F done, int maxFrames = 2000) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default budget of 2000 frames is about 57 s of game time.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            rt.Step(1.0f / 35.0f);
        }
        // Counts a condition that came true in the very last step.
        return done();
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(1.0f / 35.0f);
    }

    // Members are destroyed in reverse order: the grid goes before the level and catalog it points
    // to, and the runtime goes last.
    Runtime rt;
    std::unique_ptr<GameObjectsSet> catalog;
    std::unique_ptr<LevelConstructSet> level;
    std::unique_ptr<MatchGrid> grid;
    GameObject* container = nullptr;
    int scoreAdded = 0;
};

}  // namespace qv::test
