/*
 * Builds the closing screen: it adds up the stars of the levels, lays out the texts and a map
 * button on one canvas, and wires that button to a component that changes the scene. The star
 * total is read once, while the scene is being built.
 */
#include "scenes/after_last_scene.h"

#include <string>

#include "levelplay/data/game_construct_set.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "presentation/effects/scene_buttons.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "progression/profile/match_player.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_parts.h"

namespace qv {

void BuildAfterLastScene(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels,
                         const GameScenesOptions& options) {
    AddMenuSceneBasics(rt, levels, options);

    Canvas& canvas = CreateCanvas(rt, "AfterLastCanvas", 0);
    AddBackdrop(rt, canvas, "background_3");
    GameObject& root = canvas.gameObject();
    // Without a level set the count is 0, the loop is skipped and the label reads "Stars: 0 of 0".
    const int count = levels ? levels->LevelCount() : 0;
    int stars = 0;
    for (int i = 0; i < count; ++i) stars += MatchPlayer::GetLevelStars(i);
    // The texts and the button share the middle anchor and differ in vertical offset, from 220 for
    // the title to -140 for the button.
    AddLabel(rt, root, "Title", "Well done!", 64.0f, {0.5f, 0.5f}, {0, 220}, {520, 90}, true);
    AddLabel(rt, root, "Text", "You have played every level.", 30.0f, {0.5f, 0.5f}, {0, 130}, {520, 50});
    // The total allows three stars a level, so 20 levels give "of 60".
    AddLabel(rt, root, "Stars", "Stars: " + std::to_string(stars) + " of " + std::to_string(3 * count), 34.0f,
             {0.5f, 0.5f}, {0, 50}, {520, 50}, true);
    AddLabel(rt, root, "More", "New levels are on their way.", 24.0f, {0.5f, 0.5f}, {0, -10}, {520, 40});
    Button* map =
        AddPictureButton(rt, root, "MapButton", "Map", "button", {240, 88}, {0.5f, 0.5f}, {0, -140}, 38.0f);
    // Straight back to the map, without the loading window.
    auto* home = map->gameObject().AddComponent<GoToHome>();
    // The click handler holds a Ref and tests it, so a click after the component is gone does
    // nothing.
    Ref<GoToHome> h(home);
    map->onClick.Add([h] {
        if (h) h->MoveToScene();
    });
    MarkShortcut(map, Key::Enter);
    // Nothing lies along the bottom edge here: the one scene where the banner covers no control.
    SetSceneBanner(rt, true);
    // A fanfare for the end of the game.
    AddSceneSounds(rt, options, "win");
}

}  // namespace qv
