// What the browser page's scripts learn of the game (app/screen_probe.h): the scene, the window in
// front and only the buttons a press would reach, where the press goes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/screen_probe.h"
#include "levelplay/result/win_controller.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"
#include "tests/assembled/assembled_game.h"

namespace qv::assembled {
namespace {

class ScreenProbe : public AssembledGame {
protected:
    nlohmann::json Describe() {
        return nlohmann::json::parse(DescribeScreen(rt(), [](Vector2 p) {
            return Vector2{p.x, 1000.0f - p.y};
        }));
    }
    static const nlohmann::json* FindButton(const nlohmann::json& state, const std::string& name) {
        for (const auto& b : state["buttons"]) {
            if (b["name"] == name) return &b;
        }
        return nullptr;
    }
};

TEST_F(ScreenProbe, NamesTheReachableButtonsWhereAPressReachesThem) {
    StartAt(SceneIndex::Start);
    Frames(2);
    auto title = Describe();
    EXPECT_EQ(title["scene"], "start");
    EXPECT_EQ(title["window"], "");
    const auto* play = FindButton(title, "PlayButton");
    ASSERT_NE(play, nullptr) << title.dump();
    // The page's mapping is applied: window points, y down from the top.
    Vector2 at = ScreenPointOf("PlayButton");
    EXPECT_NEAR((*play)["x"].get<float>(), at.x, 1.0f);
    EXPECT_NEAR((*play)["y"].get<float>(), 1000.0f - at.y, 1.0f);
    EXPECT_EQ((*play)["text"], "Play");

    // A new player's daily reward comes up over the map: its button is listed, the map's are not.
    StartAt(SceneIndex::Map);
    // (Listed once it takes presses, when the window has popped in.)
    ASSERT_TRUE(RunUntil([&] { return FindButton(Describe(), "ClaimButton") != nullptr; }));
    auto map = Describe();
    EXPECT_EQ(map["scene"], "map");
    EXPECT_EQ(map["window"], "dailyreward");
    EXPECT_TRUE(Shows("NextLevelButton"));
    EXPECT_EQ(FindButton(map, "NextLevelButton"), nullptr) << "a covered button is listed: " << map.dump();
    EXPECT_TRUE(map["texts"].contains("Coins")) << map.dump();
}

// The page tests win a level by touch where the probe says to aim: pressed and lifted there, each
// shot goes where the auto-player chose (a tap on the bubble in the slot swaps it first when the
// next one does better), and level 1 is won inside its moves (random aims lose it).
TEST_F(ScreenProbe, ItsAimPointWinsALevelByTouch) {
    StartAt(SceneIndex::Level);
    ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
    EXPECT_FALSE(Describe().contains("aimAt")) << "an aim offered under the mission window";
    Click("MissionWindow/PlayButton");
    ASSERT_TRUE(RunUntilNoWindow());
    WinController& win = *ActiveLevelScene()->winController;
    const int moves = win.movesRest;
    int shots = 0, swaps = 0;
    while (win.Result() == GameResult::None && shots < moves && swaps < moves) {
        nlohmann::json state;
        ASSERT_TRUE(RunUntil([&] {
            state = Describe();
            return state.contains("aimAt") || win.Result() != GameResult::None;
        })) << state.dump();
        if (!state.contains("aimAt")) break;
        ASSERT_TRUE(state["aim"].get<bool>());
        const Vector2 at{state["aimAt"]["x"].get<float>(), 1000.0f - state["aimAt"]["y"].get<float>()};
        if (state["aimAt"]["swap"].get<bool>()) {
            ClickAt(at);
            ++swaps;
            continue;
        }
        Drag(at, at, 3);
        ++shots;
    }
    EXPECT_EQ(win.Result(), GameResult::Win) << shots << " shots, " << swaps << " swaps";
    EXPECT_GT(swaps, 0) << "the probe never offered a swap";
}

}  // namespace
}  // namespace qv::assembled
