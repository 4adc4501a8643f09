// The mission window says what the level asks (the target's picture and how many) and within what
// (the moves, or the time), and the header's counter carries the same picture and a real count, for
// every pairing of target and limit the shipped levels use.
#include "tests/assembled/assembled_game.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/mission_construct.h"
#include "levelplay/result/game_target.h"
#include "levelplay/result/win_controller.h"
#include "platform/game_object.h"
#include "platform/ui/ui_image.h"
#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"

namespace qv::assembled {
namespace {

// Picks one shipped level for each pairing of target and limit, plays up to its mission window,
// and compares what the window shows with the level's mission data and the running game target. It
// then closes the window and checks the header against that same target. Kinds and pictures
// gathered along the way are compared once the loop ends.
class MissionWindow : public AssembledGame {
protected:
    // A missing object, image or sprite gives "(none)", so a failed comparison prints that instead
    // of dereferencing null.
    std::string PictureOf(const std::string& name) const {
        GameObject* go = Find(name);
        UIImage* image = go ? go->GetComponent<UIImage>() : nullptr;
        return image && image->sprite ? image->sprite->name : std::string("(none)");
    }
};

// Minutes are unpadded and seconds padded to two digits: 125 gives 125 / 60 = 2 and 125 % 60 = 5,
// so "2:05".
std::string Clock(int seconds) {
    const std::string s = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (s.size() < 2 ? "0" + s : s);
}

TEST_F(MissionWindow, StatesTheTargetAndTheLimitOfEveryKindOfLevel) {
    // The first level of each pairing of target kind and limit kind.
    std::map<std::pair<int, bool>, int> firsts;
    for (int i = 0; i < levels->LevelCount(); ++i) {
        const MissionConstruct& m = levels->GetLevelConstructSet(i)->LevelMission();
        // emplace leaves an existing entry alone, so the lowest level of a pairing stays. Numbers
        // are stored from 1, hence the number - 1 when the level is looked up again.
        firsts.emplace(std::make_pair(m.gameTargetID, m.TimeConstrain() > 0), i + 1);
    }
    ASSERT_GE(firsts.size(), 4u);
    std::set<int> kinds;
    std::set<std::string> pictures;
    for (const auto& [pairing, number] : firsts) {
        SCOPED_TRACE("level " + std::to_string(number));
        // The map is ordered by pairing, not by level, so the next number may be lower than the
        // one just played.
        Restart();
        if (number > 1) PassLevels(number - 1);
        StartAt(SceneIndex::Level);
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
        const MissionConstruct& mission = levels->GetLevelConstructSet(number - 1)->LevelMission();
        GameTarget* target = ActiveLevelScene()->winController->CurrentGameTarget();
        ASSERT_NE(target, nullptr);
        kinds.insert(static_cast<int>(target->Kind()));
        pictures.insert(target->icon);

        EXPECT_EQ(TextsOf("MissionWindow/Description"), mission.Description());
        EXPECT_EQ(PictureOf("MissionWindow/Target/TargetIcon"), target->icon);
        // Without this, a count of 0 shown in the window would match a target of 0 and pass.
        EXPECT_GT(target->TargetCount(), 0);
        EXPECT_EQ(TextsOf("MissionWindow/Target"), std::to_string(target->TargetCount()));
        // The second half of the pairing is true for a time limit; the line of the other limit
        // must be hidden.
        if (pairing.second) {
            EXPECT_FALSE(Shows("MissionWindow/MovesLevel"));
            EXPECT_EQ(TextsOf("MissionWindow/TimeLevel"), "Time | " + Clock(mission.TimeConstrain()));
        } else {
            EXPECT_FALSE(Shows("MissionWindow/TimeLevel"));
            EXPECT_EQ(TextsOf("MissionWindow/MovesLevel"),
                      "Moves | " + std::to_string(mission.MovesConstrain()));
        }

        Click("MissionWindow/PlayButton");
        ASSERT_TRUE(RunUntilNoWindow());
        EXPECT_EQ(PictureOf("LevelHud/Header/Right/TargetCount/TargetIcon"), target->icon);
        // Nothing has been shot yet, so the collected part is still 0.
        EXPECT_EQ(TextsOf("LevelHud/Header/Right/TargetCount"), "0/" + std::to_string(target->TargetCount()));
    }
    EXPECT_EQ(kinds.size(), 4u) << "every kind of target is among the shipped levels";
    // Two kinds sharing a picture would leave fewer pictures than kinds.
    EXPECT_EQ(pictures.size(), kinds.size()) << "each kind has a picture of its own";
    EXPECT_EQ(UnknownSprites(), std::set<std::string>{});
}

}  // namespace
}  // namespace qv::assembled
