// The map's side buttons stand beside the road, so no level button ever passes under one, at any
// point of the map's scroll.
#include "tests/assembled/assembled_game.h"
#include "tests/assembled/text_in_boxes.h"

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

using MapLayout = AssembledGame;

// The screen columns an element takes: its pictures and the lines of its texts as they are drawn.
std::pair<float, float> Columns(GameObject& go, const DrawList& frame) {
    float left = 1e9f, right = -1e9f;
    for (UIImage* image : go.GetComponentsInChildren<UIImage>()) {
        if (!image->Enabled() || image->DrawColor().a <= 0.0f) continue;
        const Rect box = image->rectTransform().ScreenRect();
        left = std::min(left, box.x);
        right = std::max(right, box.x + box.width);
    }
    for (const DrawCommand& c : frame.Commands()) {
        if (c.kind != DrawKind::Text || !c.source) continue;
        for (const GameObject* g = &static_cast<const UIText*>(c.source)->gameObject(); g; g = g->Parent()) {
            if (g != &go) continue;
            left = std::min(left, c.dst.x);
            right = std::max(right, c.dst.x + c.dst.w);
        }
    }
    return {left, right};
}

TEST_F(MapLayout, NoLevelButtonPassesUnderTheSideButtons) {
    // A player logged in with the longest name, and every caption filled in.
    SetPref("localsocial_name", std::string(40, 'W'));
    SetPref("localsocial_session", 1);
    SetPref("_fblastlogined_", 1);
    OpenMap();
    TextInBoxes boxes;
    EXPECT_EQ(boxes.Problems(rt()), std::vector<std::string>{});
    const DrawList& frame = boxes.Frame();
    std::vector<std::pair<std::string, std::pair<float, float>>> side;
    for (const char* name : {"QuestsButton", "LevelChestButton", "StarChestButton", "TimedRewardButton",
                             "DailyRewardButton", "LeaderboardButton", "PlayerBadge"}) {
        GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name;
        side.push_back({name, Columns(*go, frame)});
    }
    // The map scrolls up and down only: a button whose columns meet a side button's would pass
    // beneath it at some point of the scroll.
    const int count = levels->LevelCount();
    for (int k = 1; k <= count; ++k) {
        GameObject* button = Find("LevelButton" + std::to_string(k));
        ASSERT_NE(button, nullptr) << k;
        const auto [left, right] = Columns(*button, frame);
        for (const auto& [name, cols] : side) {
            EXPECT_TRUE(right <= cols.first || left >= cols.second)
                << "level " << k << " (" << left << ".." << right << ") meets " << name << " (" << cols.first
                << ".." << cols.second << ")";
        }
    }
}

}  // namespace
}  // namespace qv::assembled
