/*
 * Fills the window shown before a level and lets the player change character. RefreshWindow
 * collects the usable characters, picks one, then writes the mission, the limit and the target.
 * UpdateCharacter applies the choice both to the window's picture and to the characters' own
 * objects. Play and Cancel both close the window and log an event, but only Cancel loads a scene.
 */
#include "presentation/windows/mission_window_controller.h"

#include <algorithm>
#include <string>

#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/mission_construct.h"
#include "levelplay/result/game_target.h"
#include "levelplay/result/win_controller.h"
#include "platform/game_object.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/gui_object_target_helper.h"
#include "presentation/hud/moves_gui_controller.h"
#include "presentation/windows/level_window_context.h"
#include "progression/profile/match_player.h"

namespace qv {

void MissionWindowController::RefreshWindow() {
    // A refresh rebuilds the list from nothing, so entries do not double. currentCharacter is
    // kept, so the choice lasts through it.
    characters.clear();
    if (context && context->levelCharacters) {
        for (MissionCharacter& c : context->levelCharacters()) {
            if (c.object && c.available && !c.guiImage.empty()) characters.push_back(std::move(c));
        }
    }
    // -1 means no choice yet: the first character already active is taken. If none is active it
    // stays -1, and UpdateCharacter clamps it to 0.
    if (currentCharacter == -1) {
        for (std::size_t i = 0; i < characters.size(); ++i) {
            GameObject* o = characters[i].object.Get();
            if (o && o->ActiveInHierarchy()) {
                currentCharacter = static_cast<int>(i);
                break;
            }
        }
    }
    UpdateCharacter();

    MatchPlayer* p = context ? context->Player() : MatchPlayer::Instance();
    LevelConstructSet* lc = p ? p->LcSet() : nullptr;
    const MissionConstruct* mission = lc ? &lc->LevelMission() : nullptr;
    SetTextString(descriptionText.Get(), mission ? mission->Description() : std::string());
    SetTextString(levelNumberText.Get(), std::to_string(LevelWindowContext::LevelNumber()));
    // The limit as the header counts it down: "1:30" on a timed level, else the moves.
    bool timed = mission && mission->TimeConstrain() > 0;
    if (GameObject* t = TimeLevelGO.Get()) t->SetActive(timed);
    // Without a mission both rows are hidden. A time limit above zero wins over the moves, so the
    // two rows do not show together.
    if (GameObject* m = MovesLevelGO.Get()) m->SetActive(mission && !timed);
    SetTextString(timeLimitText.Get(),
                  MovesGUIController::FormatTime(mission ? mission->TimeConstrain() : 0));
    SetTextString(movesLimitText.Get(), std::to_string(mission ? mission->MovesConstrain() : 0));
    ShowTarget();

    bool choice = characters.size() > 1;
    if (Button* b = nextButton.Get()) b->gameObject().SetActive(choice);
    if (Button* b = prevButton.Get()) b->gameObject().SetActive(choice);
}

void MissionWindowController::ShowTarget() {
    WinController* win = context ? context->Win() : nullptr;
    GameTarget* target = win ? win->CurrentGameTarget() : nullptr;
    if (UIImage* image = targetImage.Get()) {
        image->gameObject().SetActive(target != nullptr);
        if (target) SetImageSprite(image, LookupSprite(target->icon));
    }
    GUIObjectTargetHelper* counter = targetCounter.Get();
    if (!counter) return;
    // The counter gets its target and win controller before InitStart. Without a target it is
    // given null and then hidden.
    counter->SetGameTarget(target, win);
    counter->InitStart();
    if (!target) counter->gameObject().SetActive(false);
}

void MissionWindowController::UpdateCharacter() {
    if (UIImage* img = characterImage.Get()) img->gameObject().SetActive(!characters.empty());
    if (RectTransform* goal = goalGroup.Get())
        goal->anchoredPosition = {0.0f, characters.empty() ? goalRaise : 0.0f};
    if (characters.empty()) return;
    // Clamping here lets NextCharacter simply add one: with three characters, 2 becomes 3 and
    // returns to 2, so switching stops at the end instead of wrapping. It must follow the empty
    // check, as the upper bound would otherwise be -1.
    currentCharacter = std::clamp(currentCharacter, 0, static_cast<int>(characters.size()) - 1);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        GameObject* o = characters[i].object.Get();
        if (!o) continue;
        bool chosen = static_cast<int>(i) == currentCharacter;
        if (chosen) SetImageSprite(characterImage.Get(), LookupSprite(characters[i].guiImage));
        // Every listed object is set, not just the chosen one, so the previous character is
        // switched off.
        o->SetActive(chosen);
    }
}

void MissionWindowController::NextCharacter() {
    ++currentCharacter;
    UpdateCharacter();
}

void MissionWindowController::PrevCharacter() {
    currentCharacter = std::max(0, currentCharacter - 1);
    UpdateCharacter();
}

void MissionWindowController::Play_Click() {
    CloseWindow(playClose);
    if (context) context->LogEvent("LevelStart", "Value", LevelWindowContext::LevelNumber());
}

void MissionWindowController::Cancel_Click() {
    CloseWindow();
    if (!context) return;
    context->LogEvent("LevelEnd", "Value", LevelWindowContext::LevelNumber());
    context->LoadScene(LevelWindowScenes::kMap);
}

}  // namespace qv
