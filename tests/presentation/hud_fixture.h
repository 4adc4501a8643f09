/*
 * Adds a MatchPlayer and a key-press helper to the result fixture. The level index is static and
 * outlives a test, so it is put back to 0 both before and after each one.
 */
#pragma once
// The real board, win controller and profile on a tiny level, for the header and the banner.

#include <memory>

#include "progression/profile/match_player.h"
#include "tests/progression/progression_fixture.h"
#include "tests/result/result_fixture.h"

namespace qv::testing_hud {

using testing_result::kPopAll;
using testing_result::Moves;
using testing_result::Timed;

class HudFixture : public testing_result::ResultFixture {
protected:
    void SetUp() override {
        // The base goes first because the lines below already use the runtime.
        ResultFixture::SetUp();
        MatchPlayer::CurrentLevel() = 0;
        player = rt.CreateObject("MatchPlayer").AddComponent<MatchPlayer>();
        player->gcSet = testing::MakeCatalog();
        rt.Step(0.0f);
    }
    void TearDown() override {
        MatchPlayer::CurrentLevel() = 0;
        ResultFixture::TearDown();
    }
    // Down and up get a frame each, so a component polling input sees both.
    void Press(Key key) {
        rt.GetInput().SetKey(key, true);
        rt.Step(kFrame);
        rt.GetInput().SetKey(key, false);
        rt.Step(kFrame);
    }

    // One row of eleven cells in which no two neighbours are equal.
    const std::vector<std::string> kBoard = {"g b y p o g b y p o g"};
    MatchPlayer* player = nullptr;
};

}  // namespace qv::testing_hud
