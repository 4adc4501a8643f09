// Countdowns as a player reads them: whole seconds rounded up, never ":60", every second in turn.
#include "tests/assembled/assembled_game.h"

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui/ui_text.h"
#include "progression/profile/profile_keys.h"

namespace qv::assembled {
namespace {

using Countdown = AssembledGame;

int SecondsOf(const std::string& mmss) {
    return std::stoi(mmss.substr(0, 2)) * 60 + std::stoi(mmss.substr(3, 2));
}

TEST_F(Countdown, TheLifeRefillShowsEverySecondOnceAndNeverSixty) {
    // Real frames never divide a second evenly.
    frameTime = 0.0285f;
    SetPref(ProfileKeys::kLife, 3);
    OpenMap();
    UIText* timer = Find("Lifes/LifeTimer")->GetComponent<UIText>();
    std::vector<std::string> shown;
    for (float t = 0.0f; t < 150.0f; t += frameTime) {
        Frames(1);
        if (shown.empty() || shown.back() != timer->text) shown.push_back(timer->text);
    }
    ASSERT_GT(shown.size(), 100u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ASSERT_EQ(shown[i].size(), 5u) << shown[i];
        EXPECT_NE(shown[i].substr(3), "60") << shown[i];
        if (i > 1) {
            EXPECT_EQ(SecondsOf(shown[i - 1]) - SecondsOf(shown[i]), 1)
                << shown[i - 1] << " then " << shown[i];
        }
    }
}

}  // namespace
}  // namespace qv::assembled
