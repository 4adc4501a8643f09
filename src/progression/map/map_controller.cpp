/*
 * Gathers the sections' buttons into one list in level order, sets each button's state from the
 * player's progress and wires its click to LevelButtonClick. Awake must claim the service first,
 * because a button reports itself as active through Instance() during Build. Build then finds the
 * canvas and scroll view and starts ScrollToActive, which relies on the content, biomesCount and
 * ActiveButton set before it. A position in MapLevelButtons is the level index, while button
 * numbers are one higher.
 */
#include "progression/map/map_controller.h"

#include <algorithm>
#include <string>

#include "levelplay/board/game_board.h"
#include "levelplay/data/game_construct_set.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_text.h"
#include "progression/lives/life_shop_message.h"
#include "progression/map/biome.h"
#include "progression/map/level_button.h"
#include "progression/profile/match_player.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

MapController* MapController::Instance() {
    return CurrentService<MapController>();
}

void MapController::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        // The flag keeps Start from building a second map on an object that lost the claim.
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
    GameBoard::GMode() = GameMode::Play;
}

void MapController::Start() {
    if (duplicate_) return;
    Build();
}

void MapController::Build() {
    Log::Debug("Map started ");
    biomes.clear();
    for (Biome* b : gameObject().GetComponentsInChildren<Biome>(true)) biomes.emplace_back(b);
    // The last section in the scene's order holds the first levels.
    std::reverse(biomes.begin(), biomes.end());
    biomesCount = static_cast<int>(biomes.size());

    content = gameObject().GetComponent<RectTransform>();
    if (!content) {
        Log::Warn("No RectTransform component. Use RectTransform for MapMaker.");
        // Leaving here keeps built_ false, and no button is wired or given a state.
        return;
    }
    MapLevelButtons.clear();
    for (auto& biome : biomes) {
        for (auto& b : biome->levelButtons) {
            if (b) MapLevelButtons.push_back(b);
        }
    }
    const int n = static_cast<int>(MapLevelButtons.size());
    MatchPlayer* player = MatchPlayer::Instance();
    const int top = player ? player->TopPassedLevel() : -1;
    // With every level passed, every button shows as passed with its stars.
    const int a = std::clamp(top, -1, std::max(-1, n - 1));
    for (int i = 0; i < n; ++i) {
        const int k = i + 1;
        LevelButton* lb = MapLevelButtons[static_cast<std::size_t>(i)].Get();
        if (Button* b = lb->button.Get()) {
            // The click handler holds a Ref and tests it, so a click that comes after the
            // controller is gone does nothing.
            Ref<MapController> self(this);
            b->onClick.Add([self, i] {
                if (self) self->LevelButtonClick(i);
            });
        }
        SetButtonActive(k, k == a + 2, k <= a + 1);
        if (UIText* caption = lb->numberText.Get()) caption->text = std::to_string(k);
        // Named by its number, so scripts and the ui-script's waitObject find each level's button.
        lb->gameObject().SetName("LevelButton" + std::to_string(k));
    }
    // Nothing is left to play: the player's picture stands at the last level.
    if (!ActiveButton && n > 0 && a >= n - 1) ActiveButton = MapLevelButtons.back();
    parentCanvas = gameObject().GetComponentInParent<Canvas>();
    sRect = gameObject().GetComponentInParent<ScrollRect>();
    built_ = true;
    if (scrollToActiveButton) StartRoutine(ScrollToActive());
}

void MapController::SetButtonActive(int buttonNumber, bool active, bool isPassed) {
    if (buttonNumber < 1 || buttonNumber > static_cast<int>(MapLevelButtons.size())) return;
    LevelButton* b = MapLevelButtons[static_cast<std::size_t>(buttonNumber - 1)].Get();
    if (b) b->SetActive(active, MatchPlayer::GetLevelStars(buttonNumber - 1), isPassed);
}

std::optional<Vector3> MapController::ActiveButtonWorldPosition() const {
    LevelButton* active = ActiveButton.Get();
    if (!active) return std::nullopt;
    return active->gameObject().Position();
}

void MapController::SetControlActivity(bool activity) {
    for (auto& lb : MapLevelButtons) {
        if (!lb) continue;
        // Switching control back on restores each button's own state, so locked levels stay
        // unclickable.
        if (Button* b = lb->button.Get()) b->interactable = activity && lb->Interactable;
    }
}

float MapController::ActiveButtonScrollTarget() const {
    RectTransform* rect = content.Get();
    LevelButton* active = ActiveButton.Get();
    if (!rect || !active || biomesCount <= 0) return 0.0f;
    const float c = static_cast<float>(biomesCount);
    const float H = rect->Size().y;
    const Vector3 world = active->gameObject().Position();
    const float y = rect->gameObject().InverseTransformPoint(world).y;
    // A is the content height less one section. With 7 sections and a height of 7000, A is 6000,
    // and a button at y 3500 gives (3500 - 428.6) / 6000, about 0.51. A single section makes A
    // zero, which must return before the division.
    const float A = (c - 1.0f) * (H / c);
    if (A == 0.0f) return 0.0f;
    return (y + A / (-2.0f * c)) / A;
}

Routine MapController::ScrollToActive() {
    co_await WaitForSeconds{0.01f};
    ScrollRect* scroll = sRect.Get();
    if (!scroll) {
        Log::Debug("no scrolling rect");
        co_return;
    }
    Log::Debug("scrolling rect");
    // Computed after the wait, so it uses the button's position and the content's size as they are
    // now, not as they were during Build.
    const float target = ActiveButtonScrollTarget();
    SimpleTween::Cancel(&gameObject(), false);
    Ref<ScrollRect> view(scroll);
    SimpleTween::Value(&gameObject(), scroll->VerticalNormalizedPosition(), target, kScrollSeconds)
        .SetOnUpdate([view](float v) {
            // The target can lie outside 0 to 1 for buttons near either end of the road, so each
            // step is clamped.
            if (view) view->SetVerticalNormalizedPosition(Mathf::Clamp01(v));
        });
}

void MapController::LevelButtonClick(int levelIndex) {
    if (playClickSound) playClickSound();
    // Set before the lives check, so a refused click returns with CurrentLevel already at the
    // clicked level.
    MatchPlayer::CurrentLevel() = levelIndex;
    if (!CheckLifeToEnterLevel(MatchPlayer::Instance(), messages)) return;
    Log::Debug("load scene : ", gameSceneOffset, " ;CurrentLevel: ", levelIndex);
    GameBoard::showLevelMission() = true;
    if (loadScene) loadScene(gameSceneOffset);
}

}  // namespace qv
