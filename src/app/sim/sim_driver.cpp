/*
 * Turns each action into a short list of pointer states and hands out one per frame, while the
 * free functions judge from the scene and the board's class-wide state whether the next action may
 * begin. Feed is meant to be called once before each runtime step: it first uses up the current
 * list, then lets a wait run out, and only then expands the next action on an idle board. Points
 * are kept in world units and turned into screen points as they are sent, so each one follows the
 * camera as it stands in that frame.
 */
#include "app/sim/sim_driver.h"

#include <cmath>

#include "levelplay/board/game_board.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/result/win_controller.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "scenes/level_scene.h"
#include "shooting/boosters/booster_setup.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv {

namespace {
// An angle aims like a finger this far from the launcher.
constexpr float kAngleReach = 6.0f;

// False without a ball. The slot is bubblePosition if the shooter has one, otherwise the shooter
// itself.
bool BallInSlot(const LevelScene& scene) {
    BubblesShooter* sh = scene.shooter;
    ShootBubble* ball = sh ? sh->shootBubble() : nullptr;
    if (!ball) return false;
    const Vector3 slot = sh->bubblePosition ? sh->bubblePosition->Position() : sh->gameObject().Position();
    const Vector3 d = ball->gameObject().Position() - slot;
    // The squared distance is compared, so 1e-8 allows 0.0001 units; depth is left out.
    return d.x * d.x + d.y * d.y < 1e-8f;
}

}  // namespace

SimDriver::SimDriver(Runtime& rt, const LevelScene& scene, std::vector<SimAction> actions, PointerSink sink)
    : rt_(rt), scene_(scene), actions_(std::move(actions)), sink_(std::move(sink)) {
    if (!sink_) {
        // The sink holds this, so a copied or moved driver would still point at the first one;
        // keep the driver in place while it is used.
        sink_ = [this](bool down, Vector2 screen) { rt_.GetInput().SetPointer(down, screen); };
    }
}

bool LevelBoardIdle(const LevelScene& scene) {
    GameBoard* b = scene.board;
    if (!b || !b->Started()) return false;
    // Asked before the result below: a decided level counts as idle only by this line, and without
    // it a script would wait for ever after the end.
    if (b->ResultShowed()) return true;
    // A won or lost level is not over until the board has shown its result.
    if (scene.winController) {
        GameResult r = scene.winController->Result();
        if (r == GameResult::Win || r == GameResult::Loose) return false;
    }
    if (GameBoard::GState() != GameState::Shooting || MainObject::FallDownCount() > 0) return false;
    // The queue has come to rest: no refill running, the current bubble (if any) in its slot.
    BubblesShooter* sh = scene.shooter;
    // A missing bubble counts as idle here, unlike in LevelReadyToShoot, because there may be none
    // left to load.
    return !sh || (!sh->Refilling() && (!sh->shootBubble() || BallInSlot(scene)));
}

bool LevelAtRest(const LevelScene& scene) {
    GameBoard* b = scene.board;
    if (!b || !b->Started() || MainObject::FallDownCount() > 0) return false;
    if (scene.winController) {
        GameResult r = scene.winController->Result();
        // The difference from LevelBoardIdle: a decided level is at rest before its result is
        // shown, provided nothing is falling.
        if (r == GameResult::Win || r == GameResult::Loose) return true;
    }
    return LevelBoardIdle(scene);
}

bool LevelReadyToShoot(const LevelScene& scene) {
    GameBoard* b = scene.board;
    if (!b || !b->Started() || b->ResultShowed()) return false;
    if (scene.winController) {
        GameResult r = scene.winController->Result();
        if (r == GameResult::Win || r == GameResult::Loose) return false;
    }
    // Neither falling bubbles nor a running refill is looked at, so this can turn true some frames
    // before LevelBoardIdle.
    return GameBoard::GState() == GameState::Shooting && BallInSlot(scene);
}

Vector2 SimDriver::LauncherPosition() const {
    if (BubblesShooter* s = scene_.shooter) {
        if (ShootBubble* ball = s->shootBubble()) return ball->gameObject().Position().XY();
        return s->gameObject().Position().XY();
    }
    return {};
}

Vector2 SimDriver::ToScreen(Vector2 world) const {
    Camera* cam = scene_.camera;
    return cam ? cam->WorldToScreenPoint(world).XY() : world;
}

// The list may stay empty, as for a wait or a booster; Feed then sends no pointer for that action.
void SimDriver::Expand(const SimAction& a) {
    pending_.clear();
    pendingAt_ = 0;
    // A tap takes three frames: two pressed and one released, all at the same point.
    auto tapAt = [&](Vector2 p) {
        pending_.push_back({true, p});
        pending_.push_back({true, p});
        pending_.push_back({false, p});
    };
    switch (a.kind) {
        case SimAction::Kind::Aim:
            tapAt(a.point);
            break;
        case SimAction::Kind::AimCell: {
            MatchGrid* g = scene_.board ? scene_.board->CurrentGrid() : nullptr;
            GridCell* c = g ? (*g)(a.row, a.column) : nullptr;
            // A row and column without a cell drop the action, and the script goes on with the
            // next one.
            if (c) tapAt(c->gameObject().Position().XY());
            break;
        }
        case SimAction::Kind::Angle: {
            // Degrees, with 0 along +x and 90 along +y: from a launcher at (0, -4), 90 gives the
            // point (0, 2).
            float r = a.value * 3.14159265f / 180.0f;
            tapAt(LauncherPosition() + Vector2{std::cos(r), std::sin(r)} * kAngleReach);
            break;
        }
        case SimAction::Kind::Touch:
            for (Vector2 p : a.path) pending_.push_back({true, p});
            // Needs at least one point; the script parser refuses an empty touch, and other makers
            // of actions must do the same.
            pending_.push_back({false, a.path.back()});
            break;
        case SimAction::Kind::Swap:
            pending_.push_back({true, LauncherPosition()});
            pending_.push_back({false, LauncherPosition()});
            break;
        case SimAction::Kind::Wait:
            // An end time, not a countdown: Feed compares it with the same clock.
            waitUntil_ = rt_.GetTime().unscaledTime + a.value;
            break;
        case SimAction::Kind::Booster:
            if (!ActivateBoosterById(a.id)) Log::Warn("sim: booster ", a.id, " could not be activated");
            break;
    }
}

bool SimDriver::Feed() {
    auto send = [this](const Pointer& p) {
        sink_(p.down, ToScreen(p.world));
        lastDown_ = p.down;
        lastWorld_ = p.world;
    };
    if (pendingAt_ < pending_.size()) {
        send(pending_[pendingAt_++]);
        return true;
    }
    if (lastDown_) send({false, lastWorld_});
    if (waitUntil_ >= 0.0) {
        if (rt_.GetTime().unscaledTime < waitUntil_) return true;
        // Back to "no wait", and on to the next action within the same frame.
        waitUntil_ = -1.0;
    }
    // False comes one call after the last frame of the last action, not together with it.
    if (next_ >= actions_.size()) return false;
    // Reports true while the board is busy; if it never comes to rest, the caller's frame limit
    // has to end the run.
    if (!BoardIdle()) return true;
    Expand(actions_[next_++]);
    // The first pointer goes out in the frame that starts the action, so a tap uses three calls of
    // Feed in all.
    if (pendingAt_ < pending_.size()) send(pending_[pendingAt_++]);
    return true;
}

}  // namespace qv
