#include "app/screen_probe.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "levelplay/board/game_board.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_raycaster.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "tools/autoplay_player.h"

namespace qv {

namespace {

// A press at the button's centre reaches it: the front-most element there is the button or lies
// inside it.
bool Reachable(Runtime& rt, const GameObject& button, Vector2 screen) {
    auto hit = RaycastUI(rt, screen);
    if (!hit || !hit->gameObject) return false;
    for (const GameObject* g = hit->gameObject.Get(); g; g = g->Parent()) {
        if (g == &button) return true;
    }
    return false;
}

}  // namespace

std::string DescribeScreen(Runtime& rt, const std::function<Vector2(Vector2)>& toWindow) {
    nlohmann::json out;
    out["scene"] = rt.ActiveSceneName();
    std::string top;
    for (PopUpsController* w : rt.FindObjectsOfType<PopUpsController>()) {
        if (!w->IsClosing() && !w->gameObject().IsDestroying()) top = w->description;
    }
    out["window"] = top;
    // In a level: whether the launcher takes a shot now (not while a bubble flies or the board settles).
    const bool aim = GameBoard::GState() == GameState::Shooting;
    out["aim"] = aim;
    // Where a finger pressed and lifted plays the auto-player's choice, while the launcher is ready:
    // lets a host play a level to its end, a win included, by touch alone. When the next bubble
    // does better, the point is the bubble in the slot ("swap": a tap there swaps the two).
    if (const LevelScene* level = aim ? ActiveLevelScene() : nullptr) {
        AutoPlayer player(rt, *level);
        if (player.ReadyToShoot()) {
            AimChoice choice = player.Decide(true);
            Vector2 at = choice.screen;
            if (choice.swapFirst)
                at = level->camera->WorldToScreenPoint(level->shooter->shootBubble()->gameObject().Position())
                         .XY();
            if (choice.valid) {
                Vector2 p = toWindow(at);
                out["aimAt"] = {{"x", std::round(p.x)}, {"y", std::round(p.y)}, {"swap", choice.swapFirst}};
            }
        }
    }
    nlohmann::json buttons = nlohmann::json::array();
    for (Button* b : rt.FindObjectsOfType<Button>()) {
        auto* rect = b->gameObject().GetComponent<RectTransform>();
        if (!rect || !b->IsInteractable()) continue;
        Vector2 centre = rect->ScreenRect().Center();
        if (!Reachable(rt, b->gameObject(), centre)) continue;
        Vector2 p = toWindow(centre);
        std::string text;
        for (UIText* t : b->gameObject().GetComponentsInChildren<UIText>()) {
            if (!t->IsActiveAndEnabled() || t->text.empty()) continue;
            if (!text.empty()) text += " ";
            text += t->text;
        }
        buttons.push_back({{"name", b->gameObject().Name()},
                           {"x", std::round(p.x)},
                           {"y", std::round(p.y)},
                           {"text", text}});
    }
    out["buttons"] = std::move(buttons);
    // Every label shown, by its object's name (the counters: coins, lives, moves, score).
    nlohmann::json texts = nlohmann::json::object();
    for (UIText* t : rt.FindObjectsOfType<UIText>()) {
        if (t->IsActiveAndEnabled() && !t->text.empty()) texts[t->gameObject().Name()] = t->text;
    }
    out["texts"] = std::move(texts);
    return out.dump();
}

}  // namespace qv
