/*
 * Plays one level from start to end without a window and records how it went. Each pass of the
 * loop lets the auto-player act and then steps the runtime by one frame, until the level finishes,
 * the player is stuck or the frame limit is reached. The outcome is read from the scene before it
 * and the runtime are destroyed.
 */
#include "tools/autoplay_run.h"

#include "levelplay/behaviours/rum_behavior.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/objects/creator.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/result/win_controller.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "progression/profile/match_player.h"
#include "progression/timers/stamp_text.h"
#include "scenes/level_scene.h"
#include "shooting/boosters/booster.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {
// The simulator's fixed start, so that every run repeats exactly.
constexpr const char* kClock = "01/01/2026 12:00:00";

// A win has to wait until the board shows its result, while a loss counts as soon as the
// controller reports it.
bool Finished(const LevelScene& s) {
    if (s.board->ResultShowed()) return true;
    // Without a window to buy more, running out is the end of the level.
    GameResult r = s.winController->Result();
    return r == GameResult::PreLoose || r == GameResult::Loose;
}
}  // namespace

AutoplayOutcome AutoplayLevel(const std::shared_ptr<GameConstructSet>& levels, int index, unsigned seed,
                              const AutoplayRunSettings& settings) {
    AutoplayOutcome out;
    out.index = index;
    out.seed = seed;
    {
        Runtime rt;
        // Seed, clock, level and mode are set before the scene is built, so that building already
        // sees them.
        rt.Rng().Seed(seed);
        rt.Clock().Set(*ParseStamp(kClock));
        GameConstructSet::SetInstance(levels);
        MatchPlayer::CurrentLevel() = index;
        GameBoard::GMode() = GameMode::Play;
        GameBoard::showLevelMission() = false;
        LevelSceneConfig config;
        config.levels = levels;
        config.saveData = false;
        LevelScene scene = BuildLevelScene(rt, config);
        bool stuck = false;
        {
            AutoPlayerSettings hand = settings.player;
            // The hand's own stream, apart from the game's, differs from run to run as well.
            hand.handSeed = 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(seed) * 0x100000001B3ull);
            AutoPlayer player(rt, scene, hand);
            HeadlessBackend backend(settings.frameTime);
            while (out.frames < settings.maxFrames) {
                player.Feed();
                rt.Step(backend.FrameTime());
                ++out.frames;
                if (scene.board->Started() && Finished(scene)) break;
                if (player.Stuck()) break;
            }
            out.stats = player.Stats();
            // Copied out because the player is destroyed with this block, before the outcome is
            // filled in.
            stuck = player.Stuck();
        }
        WinController& w = *scene.winController;
        out.result = stuck ? "Stuck" : ToString(w.Result());
        out.won = w.Result() == GameResult::Win;
        out.timed = w.IsTimeLevel();
        out.movesLeft = w.movesRest;
        out.timeLeft = w.timeRest;
        out.score = scene.player->LevelScore();
        out.stars = scene.player->StarCount();
        // Tweens are cancelled while the scene and the runtime still exist, since both go at the
        // end of this block.
        SimpleTween::ForceCancelAll();
    }
    return out;
}

}  // namespace qv
