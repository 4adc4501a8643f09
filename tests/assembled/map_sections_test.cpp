// The map of the shipped levels: one land of twenty levels per section, each named where its road
// begins, holding exactly the levels whose files belong to that section, each land with a
// background of its own.
#include "tests/assembled/assembled_game.h"

#include <set>
#include <string>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "platform/game_object.h"
#include "progression/map/level_button.h"
#include "progression/map/map_sections.h"
#include "scenes/game_scenes.h"
#include "scenes/map_scene.h"

namespace qv::assembled {
namespace {

class MapSections : public AssembledGame {};

TEST_F(MapSections, EachLandShowsItsNameAndHoldsItsOwnLevels) {
    OpenMap();
    const int count = levels->LevelCount();
    const int sections = (count + kLevelsPerMapSection - 1) / kLevelsPerMapSection;
    EXPECT_EQ(sections, kMapSectionCount);
    int buttons = 0;
    std::set<std::string> backgrounds;
    for (int s = 0; s < sections; ++s) {
        const std::string* picture = levels->gOSet->GetBackGround(s);
        ASSERT_TRUE(picture);
        backgrounds.insert(*picture);
        const std::string biome = "Biome" + std::to_string(s + 1);
        EXPECT_EQ(TextsOf(biome + "/SectionSign" + std::to_string(s + 1)), MapSectionName(s)) << biome;
        GameObject* land = Find(biome);
        ASSERT_TRUE(land) << biome;
        int here = 0;
        for (int i = 0; i < count; ++i) here += levels->GetLevelConstructSet(i)->BackGround() == s;
        EXPECT_EQ(static_cast<int>(land->GetComponentsInChildren<LevelButton>().size()), here) << biome;
        buttons += here;
    }
    EXPECT_EQ(buttons, count) << "a level whose file names no section of the map";
    EXPECT_EQ(static_cast<int>(backgrounds.size()), sections) << "two lands look alike";
}

}  // namespace
}  // namespace qv::assembled
