// Changing scenes: the loading window stands in the middle of the screen with its bar filling,
// and the next scene's large pictures are painted while it shows, so the scene opens at once.
#include "tests/assembled/assembled_game.h"

#include <string>
#include <vector>

#include "levelplay/data/game_construct_set.h"
#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "presentation/hud/p_slider.h"
#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

class SceneChange : public AssembledGame {
protected:
    // Runs until the scene changes, checking the loading window on every frame before it.
    void WatchLoadingUntil(int scene) {
        std::vector<float> bar;
        bool panelOnScreen = true;
        ASSERT_TRUE(RunUntil([&] {
            if (GameObject* panel = Find("LoadingWindow/LoadingPanel")) {
                const Rect r = panel->GetComponent<RectTransform>()->ScreenRect();
                const Screen& s = rt().GetScreen();
                panelOnScreen &= r.x >= 0 && r.y >= 0 && r.xMax() <= s.width && r.yMax() <= s.height;
                bar.push_back(Find("LoadingWindow/LoadBar")->GetComponent<PSlider>()->FillAmount());
            }
            if (Scene() != scene) picturesBefore = RequestedSprites();
            return Scene() == scene;
        }));
        EXPECT_TRUE(panelOnScreen) << "the panel with the bar stands on the screen, not only its dimmer";
        ASSERT_GT(bar.size(), 10u);
        for (std::size_t i = 1; i < bar.size(); ++i) ASSERT_GE(bar[i], bar[i - 1]) << "frame " << i;
        EXPECT_FLOAT_EQ(bar.back(), 1.0f);
    }
    bool PaintedAhead(const std::string& picture) const { return picturesBefore.count(picture) > 0; }

    std::set<std::string> picturesBefore;
};

TEST_F(SceneChange, TitleToMapShowsTheBarAndPaintsTheMapAhead) {
    StartAt(SceneIndex::Start);
    Press(Key::Enter);
    WatchLoadingUntil(SceneIndex::Map);
    for (const char* section : {"map_section_0", "map_section_1", "map_section_6"})
        EXPECT_TRUE(PaintedAhead(section)) << section;
}

TEST_F(SceneChange, MapToLevelShowsTheBarAndPaintsTheLevelAhead) {
    PassLevels(9);
    StartAt(SceneIndex::Map);
    ASSERT_TRUE(RunUntil([&] { return Reachable("NextLevelButton"); }));
    Click("NextLevelButton");
    WatchLoadingUntil(SceneIndex::NextLevel);
    const auto level = levels->GetLevelConstructSet(9);
    const std::string* background = levels->GOSet()->GetBackGround(level->BackGround());
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(PaintedAhead(*background)) << *background;
}

}  // namespace
}  // namespace qv::assembled
