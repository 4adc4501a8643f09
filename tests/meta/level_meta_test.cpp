#include "levelplay/board/game_events.h"
#include "meta_fixture.h"
#include "presentation/meta/level_meta_setup.h"
#include "progression/chests/star_chest_controller.h"
#include "progression/quests/achievement.h"
#include "progression/quests/achievements_controller.h"
#include "progression/quests/event_achievements.h"

namespace qv {
namespace {

using meta_testing::MetaTest;

class LevelMetaTest : public MetaTest {};

// What one level does to the meta-game: the quests in play count, the star chest fills, and the
// map finds both in the store afterwards.
TEST_F(LevelMetaTest, LevelCountsQuestsAndStarsIntoTheStore) {
    MatchPlayer& profile = MakeProfile();
    InstallLevelMetaCounting(rt);
    Frame();
    AchievementsController* manager = AchievementsController::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Achievements().size(), 5u);
    CollectGridObjectAchievement* collect = nullptr;
    for (Achievement* q : manager->Achievements())
        if (auto* c = dynamic_cast<CollectGridObjectAchievement*>(q); c && !collect) collect = c;
    ASSERT_NE(collect, nullptr);
    GameEvents::Current().CollectGridObjectEvent(*collect->gridObject);
    EXPECT_EQ(Prefs().GetInt(collect->SaveCountKey()), 1);

    profile.SetStarsCount(2);
    profile.PassLevel();
    EXPECT_EQ(Prefs().GetInt("cheststarsforest"), 2);
    EXPECT_EQ(StarChestController::Instance()->StarsInChest(), 2);
}

}  // namespace
}  // namespace qv
