// "You can replace 3 tasks per day": three replacements a day, the fourth refused with the reason,
// and the count survives a restart.
#include "tests/assembled/assembled_game.h"

#include <string>

#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

class QuestReplacement : public AssembledGame {
protected:
    void OpenQuests() {
        OpenMap();
        Click("QuestsButton");
        ASSERT_TRUE(RunUntil([&] { return Window("quests") && Window("quests")->IsVisible(); }));
    }
    // The first row's replace button, its question and Yes: the first row shows another quest.
    std::string ReplaceFirst() {
        Click("QuestsWindow/RenewButton");
        if (!RunUntil([&] { return Window("message") && Window("message")->IsVisible(); }, 2.0f)) return "";
        const std::string asked = TextsOf("MessageWindow");
        Press(Key::Enter);
        Seconds(1.0f);
        return asked;
    }
};

TEST_F(QuestReplacement, ThreeADayAndTheFourthIsRefused) {
    OpenQuests();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string before = TextsOf("QuestsWindow/Description");
        EXPECT_NE(ReplaceFirst().find("You can replace 3 tasks per day"), std::string::npos);
        EXPECT_NE(TextsOf("QuestsWindow/Description"), before) << "the quest was not replaced";
    }
    const std::string before = TextsOf("QuestsWindow/Description");
    EXPECT_NE(ReplaceFirst().find("You have replaced 3 tasks today"), std::string::npos);
    EXPECT_EQ(TextsOf("QuestsWindow/Description"), before);

    // A restart on the same day gives no more.
    Restart(true);
    OpenQuests();
    EXPECT_NE(ReplaceFirst().find("You have replaced 3 tasks today"), std::string::npos);
}

}  // namespace
}  // namespace qv::assembled
