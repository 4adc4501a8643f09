#include "presentation/windows/mission_window_controller.h"

#include <algorithm>
#include <string>

#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/mission_construct.h"
#include "platform/game_object.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/windows/level_window_context.h"
#include "progression/profile/match_player.h"

namespace qv {

void MissionWindowController::RefreshWindow() {
    characters.clear();
    if (context && context->levelCharacters) {
        for (MissionCharacter& c : context->levelCharacters()) {
            if (c.object && c.available && !c.guiImage.empty()) characters.push_back(std::move(c));
        }
    }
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
    bool timed = mission && mission->TimeConstrain() > 0;
    if (GameObject* t = TimeLevelGO.Get()) t->SetActive(timed);
    SetTextString(timeLimitText.Get(), "x " + std::to_string(mission ? mission->TimeConstrain() : 0));

    bool choice = characters.size() > 1;
    if (Button* b = nextButton.Get()) b->gameObject().SetActive(choice);
    if (Button* b = prevButton.Get()) b->gameObject().SetActive(choice);
}

void MissionWindowController::UpdateCharacter() {
    if (UIImage* img = characterImage.Get()) img->gameObject().SetActive(!characters.empty());
    if (characters.empty()) return;
    currentCharacter = std::clamp(currentCharacter, 0, static_cast<int>(characters.size()) - 1);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        GameObject* o = characters[i].object.Get();
        if (!o) continue;
        bool chosen = static_cast<int>(i) == currentCharacter;
        if (chosen) SetImageSprite(characterImage.Get(), LookupSprite(characters[i].guiImage));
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
