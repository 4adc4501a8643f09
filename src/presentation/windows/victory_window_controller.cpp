/*
 * Fills the window after a win, flies the earned stars and leads on to the next scene. Start may
 * ask for an interstitial, then subscribes to the player's score and star events, so later changes
 * reach the same SetScore and SetStars that RefreshWindow calls. SetStars queues a flight for each
 * new star, and FlyStar reports each landing so the next can begin. OnDestroy undoes the
 * subscriptions and stops the flights.
 */
#include "presentation/windows/victory_window_controller.h"

#include <string>

#include "levelplay/data/game_construct_set.h"
#include "platform/ads.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/ui_text.h"
#include "presentation/windows/level_window_context.h"
#include "progression/map/scene_curve.h"
#include "progression/profile/match_player.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

bool VictoryWindowController::ShowsInterstitial(int levelIndex) {
    // The index counts from 0 and the number from 1: index 11 is level 12 and gives true, index 12
    // is level 13 and gives false.
    const int number = levelIndex + 1;
    return levelIndex == 3 || levelIndex == 6 || levelIndex == 9 || (number >= 12 && number % 2 == 0);
}

void VictoryWindowController::Start() {
    if (context && context->ads && ShowsInterstitial(MatchPlayer::CurrentLevel())) {
        // The callbacks hold the context itself, not the window, so the music can be resumed even
        // if the window has been closed meanwhile.
        auto ctx = context;
        context->ads->ShowInterstitial({[ctx] {
                                            if (ctx->forceStopMusic) ctx->forceStopMusic();
                                        },
                                        [ctx] {
                                            if (ctx->playCurrentMusic) ctx->playCurrentMusic();
                                        }});
    }
    MatchPlayer* p = context ? context->Player() : MatchPlayer::Instance();
    if (!p) return;
    // Remembers the player subscribed to, so OnDestroy removes the tokens from that same object,
    // and does nothing if it is gone.
    subscribed_ = Ref<MatchPlayer>(p);
    Ref<VictoryWindowController> self(this);
    scoreToken_ = p->ChangeScoreEvent.Add([self](int score, int average) {
        if (self) self->SetScore(score, average);
    });
    starsToken_ = p->ChangeStarsEvent.Add([self](int count) {
        if (self) self->SetStars(count);
    });
}

void VictoryWindowController::OnDestroy() {
    if (MatchPlayer* p = subscribed_.Get()) {
        p->ChangeScoreEvent.Remove(scoreToken_);
        p->ChangeStarsEvent.Remove(starsToken_);
    }
    ts.Break();
    // Flights started by FlyStar run on the star objects, not on the window's object, so each star
    // has to be cancelled as well.
    SimpleTween::ForceCancel(&gameObject());
    for (StarSlot& s : stars) {
        if (GameObject* f = s.fullStar.Get()) SimpleTween::ForceCancel(f);
    }
}

void VictoryWindowController::RefreshWindow() {
    std::string mission = context ? context->MissionDescription() : std::string();
    SetTextString(missionDescriptionText.Get(), mission);
    if (UIText* t = missionDescriptionText.Get()) t->SetEnabled(!mission.empty());
    SetTextString(levelNumberText.Get(), std::to_string(LevelWindowContext::LevelNumber()));
    MatchPlayer* p = context ? context->Player() : MatchPlayer::Instance();
    SetScore(p ? p->LevelScore() : 0, p ? p->AverageScore() : 0);
    SetStars(p ? p->StarCount() : 0);
}

void VictoryWindowController::SetScore(int score, int) {
    SetTextString(scoreText.Get(), std::to_string(score));
}

SceneCurve* VictoryWindowController::Curve(int index) const {
    // No range check: the index must be 0, 1 or 2, in the order of the stars array.
    const Ref<SceneCurve>* curves[] = {&curveLeft, &curveMiddle, &curveRight};
    return curves[index]->Get();
}

void VictoryWindowController::SetStars(int count) {
    for (int i = 0; i < 3; ++i) {
        StarSlot& s = stars[static_cast<std::size_t>(i)];
        // With a count of 2, stars 0 and 1 are shown and star 2 is hidden. A star already marked
        // is left alone.
        if (!s.isSet)
            if (GameObject* f = s.fullStar.Get()) f->SetActive(count >= i + 1);
    }
    ts = TweenSeq();
    Ref<VictoryWindowController> self(this);
    for (int i = 0; i < 3 && count >= i + 1; ++i) {
        StarSlot& s = stars[static_cast<std::size_t>(i)];
        if (s.isSet) continue;
        // Marked when queued, not on landing, so a repeated call with the same count does not
        // queue the star again.
        s.isSet = true;
        ts.Add([self, i](std::function<void()> done) {
            if (self) {
                self->FlyStar(i, std::move(done));
            } else {
                // The sequence waits for done, so it is called even with the window gone. FlyStar
                // likewise passes it on or calls it on each of its paths.
                done();
            }
        });
    }
    ts.Start();
}

void VictoryWindowController::FlyStar(int index, std::function<void()> done) {
    StarSlot& s = stars[static_cast<std::size_t>(index)];
    GameObject* full = s.fullStar.Get();
    GameObject* slot = s.emptyStar.Get();
    if (!full || !slot) {
        done();
        return;
    }
    SceneCurve* curve = Curve(index);
    // Length over speed gives the seconds: 550 units at 1100 per second take half a second. The
    // checks keep the division from a zero speed and send an empty path to the straight flight
    // below.
    if (curve && speed > 0.0f && curve->Length() > 0.0f) {
        curve->MoveAlongPath(*full, *slot, curve->Length() / speed, 0.0f, EaseAnim::EaseInOutSine,
                             std::move(done));
        return;
    }
    SimpleTween::Move(full, full->Position(), slot->Position(), kStraightFlightSeconds)
        .AddCompleteCallBack(std::move(done));
}

void VictoryWindowController::Next_Click() {
    const int n = LevelWindowContext::LevelNumber();
    const auto levels = GameConstructSet::Instance();
    // With 140 levels, level 139 has another after it and level 140 does not, so the life check is
    // skipped there and the after-last scene is loaded.
    const bool another = n < (levels ? levels->LevelCount() : kLevelCount);
    // Without a life the window stays, under the life shop, for another try once one is bought.
    if (another && context && !context->MayEnterLevel()) return;
    CloseWindow();
    if (another) {
        Log::Debug("ButtonCicked1", n);
        // Must come before LoadScene, so that the level scene is asked for with the next level
        // already current.
        MatchPlayer::CurrentLevel() += 1;
        if (context) context->LoadScene(LevelWindowScenes::kLevel);
    } else if (context) {
        context->LoadScene(LevelWindowScenes::kAfterLastLevel);
    }
}

void VictoryWindowController::Replay_Click() {
    if (context && !context->MayEnterLevel()) return;
    CloseWindow();
    if (context) context->LoadScene(LevelWindowScenes::kLevel);
}

void VictoryWindowController::Cancel_Click() {
    CloseWindow();
    if (context) context->LoadScene(LevelWindowScenes::kMap);
}

void VictoryWindowController::TestLeftStar() {
    if (MatchPlayer* p = MPlayer()) p->SetStarsCount(1);
}
void VictoryWindowController::TestMiddleStar() {
    if (MatchPlayer* p = MPlayer()) p->SetStarsCount(2);
}
void VictoryWindowController::TestRightStar() {
    if (MatchPlayer* p = MPlayer()) p->SetStarsCount(3);
}

}  // namespace qv
