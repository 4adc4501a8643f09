/*
 * Builds a text header out of sprites and text renderers and keeps it current. Start creates the
 * parts, subscribes, fills in the texts and places them; after that the events rewrite all the
 * texts through Refresh. Update watches for what the events do not tell: a win controller that
 * turns up late, a new target, or a controller that has gone. The target is a plain pointer, so
 * its life is judged by the reference to the controller that owns it. Layout runs on every update,
 * so the strip follows the camera's place and size.
 */
#include "presentation/hud/level_header.h"

#include <cstdio>

#include "levelplay/board/game_board.h"
#include "levelplay/result/game_target.h"
#include "levelplay/result/win_controller.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "progression/profile/match_player.h"

namespace qv {

namespace {

// The static empty string lets the getters return a reference even before Build has made the
// texts.
const std::string& TextOf(const Ref<TextRenderer>& t) {
    static const std::string none;
    return t ? t->text : none;
}

}  // namespace

const std::string& LevelHeaderText::LevelText() const {
    return TextOf(level_);
}
const std::string& LevelHeaderText::ScoreText() const {
    return TextOf(score_);
}
const std::string& LevelHeaderText::MovesText() const {
    return TextOf(moves_);
}
const std::string& LevelHeaderText::TargetText() const {
    return TextOf(target_);
}

// Minutes are not turned into hours: 3725 seconds give "62:05". A time below zero shows as "0:00".
std::string LevelHeaderText::FormatTime(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
    return buf;
}

// A controller set by hand comes first. Otherwise the board's is taken, and the cast gives null
// when the board has none or one of another type.
WinController* LevelHeaderText::Win() const {
    if (winController) return winController.Get();
    GameBoard* board = GameBoard::Instance();
    return board ? dynamic_cast<WinController*>(board->winController) : nullptr;
}

// The order matters: Refresh and Layout write to what Build creates, and Refresh reads the player,
// controller and target that Follow has stored.
void LevelHeaderText::Start() {
    Build();
    Follow();
    Refresh();
    Layout();
}

TextRenderer* LevelHeaderText::AddText(const char* name, float size, TextAlignment alignment) {
    // A child of the header's object, so Layout moves the whole header by moving that object.
    GameObject& g = GetRuntime().CreateObject(name, &gameObject());
    auto* t = g.AddComponent<TextRenderer>();
    t->fontSize = size;
    t->bold = true;
    t->shadow = true;
    t->color = textColor;
    t->alignment = alignment;
    t->sortingLayer = sortingLayer;
    t->sortingOrder = 1;
    return t;
}

void LevelHeaderText::Build() {
    GameObject& stripObj = GetRuntime().CreateObject("HeaderStrip", &gameObject());
    auto* strip = stripObj.AddComponent<SpriteRenderer>();
    strip->sprite = LookupSprite(stripSprite);
    strip->color = stripColor;
    strip->sortingLayer = sortingLayer;
    strip_ = strip;
    level_ = AddText("LevelText", fontSize, TextAlignment::Left);
    score_ = AddText("ScoreText", fontSize, TextAlignment::Center);
    moves_ = AddText("MovesText", fontSize, TextAlignment::Right);
    target_ = AddText("TargetText", targetFontSize, TextAlignment::Center);
}

// Overwrites the stored tokens, so earlier subscriptions must be dropped with Unfollow first, or
// they could no longer be removed.
void LevelHeaderText::Follow() {
    Ref<LevelHeaderText> self(this);
    MatchPlayer* p = player ? player.Get() : MatchPlayer::Instance();
    if (p) {
        followedPlayer_ = p;
        scoreToken_ = p->ChangeScoreEvent.Add([self](int, int) {
            if (self) self->Refresh();
        });
    }
    WinController* win = Win();
    if (!win) return;
    followedWin_ = win;
    everFollowedWin_ = true;
    // Takes whatever arguments an event passes, so one handler serves all three; Refresh reads the
    // values from the controller itself.
    const auto refresh = [self](auto...) {
        if (self) self->Refresh();
    };
    movesToken_ = win->ChangeMovesEvent.Add(refresh);
    tickToken_ = win->TimerTickSecondEvent.Add(refresh);
    timeLevelToken_ = win->StartTimeLevelEvent.Add(refresh);
    FollowTarget(win->CurrentGameTarget());
}

void LevelHeaderText::FollowTarget(GameTarget* target) {
    // If the controller has gone, the old pointer may lead to freed memory, so the removal is
    // skipped.
    if (followedTarget_ && followedWin_) followedTarget_->ChangeCountEvent.Remove(countToken_);
    followedTarget_ = target;
    countToken_ = 0;
    if (!target) return;
    Ref<LevelHeaderText> self(this);
    countToken_ = target->ChangeCountEvent.Add([self](int, int) {
        if (self) self->Refresh();
    });
}

void LevelHeaderText::Unfollow() {
    if (MatchPlayer* p = followedPlayer_.Get()) p->ChangeScoreEvent.Remove(scoreToken_);
    if (WinController* win = followedWin_.Get()) {
        win->ChangeMovesEvent.Remove(movesToken_);
        win->TimerTickSecondEvent.Remove(tickToken_);
        win->StartTimeLevelEvent.Remove(timeLevelToken_);
        // Inside the controller's branch because the target lives no longer than its controller.
        if (followedTarget_) followedTarget_->ChangeCountEvent.Remove(countToken_);
    }
    followedPlayer_.Reset();
    followedWin_.Reset();
    followedTarget_ = nullptr;
}

void LevelHeaderText::Refresh() {
    // Build makes the four texts together, so the first one stands for the rest.
    if (!level_) return;
    // Levels are counted from zero: level 0 is shown as "Level 1".
    level_->text = "Level " + std::to_string(MatchPlayer::CurrentLevel + 1);
    const MatchPlayer* p = followedPlayer_.Get();
    score_->text = "Score " + std::to_string(p ? p->LevelScore() : 0);
    const WinController* win = followedWin_.Get();
    // Returns before followedTarget_ is read: without its controller that pointer may be stale,
    // even though it is not null yet.
    if (!win) {
        moves_->text.clear();
        target_->text.clear();
        return;
    }
    moves_->text =
        win->IsTimeLevel() ? "Time " + FormatTime(win->timeRest) : "Moves " + std::to_string(win->movesRest);
    const GameTarget* t = followedTarget_;
    target_->text =
        t ? "Target " + std::to_string(t->CurrentCount()) + " / " + std::to_string(t->TargetCount())
          : std::string();
}

void LevelHeaderText::Layout() {
    const Camera* cam = Camera::Main();
    if (!cam || !strip_) return;
    const Vector3 c = cam->gameObject().Position();
    // The orthographic size is half the view's height. With the camera at height 0, a size of 5
    // and a strip 1.15 high, the strip's middle goes to 5 - 0.575 = 4.425 and its upper edge meets
    // the top of the view.
    const float halfH = cam->orthographicSize;
    const float halfW = halfH * cam->Aspect();
    gameObject().SetPosition({c.x, c.y + halfH - stripHeight * 0.5f, 0.0f});
    strip_->size = {halfW * 2.0f, stripHeight};
    // The strip holds two rows: at a height of 1.15 the upper one lies 0.253 above the middle and
    // the target's 0.2875 below it.
    const float row = stripHeight * 0.22f;
    const float edge = halfW - sideMargin;
    level_->gameObject().SetLocalPosition({-edge, row, 0.0f});
    score_->gameObject().SetLocalPosition({0.0f, row, 0.0f});
    moves_->gameObject().SetLocalPosition({edge, row, 0.0f});
    target_->gameObject().SetLocalPosition({0.0f, -stripHeight * 0.25f, 0.0f});
}

void LevelHeaderText::Update() {
    // A scene may add the header before the win controller exists; once followed, a controller
    // that goes away is not looked for again (the board's pointer to it may be stale by then).
    if (!everFollowedWin_ && Win()) {
        // Follow subscribes to the profile as well, so the subscription made in Start is dropped
        // first; otherwise each score change would refresh twice.
        Unfollow();
        Follow();
        Refresh();
    }
    // The controller may choose or change its target at any time, and no event followed here
    // reports it, so the pointers are compared on each update.
    if (WinController* win = followedWin_.Get(); win && win->CurrentGameTarget() != followedTarget_) {
        FollowTarget(win->CurrentGameTarget());
        Refresh();
    } else if (!followedWin_ && followedTarget_) {
        // Only the pointer is dropped, with no removal from the event, since the target went with
        // its owner. Refresh then clears the moves and target texts.
        followedTarget_ = nullptr;
        Refresh();
    }
    Layout();
}

void LevelHeaderText::OnDestroy() {
    Unfollow();
}

}  // namespace qv
