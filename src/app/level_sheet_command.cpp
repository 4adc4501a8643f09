/*
 * Loads a level list, opens each chosen level in the real scene with a hidden back end, lets it
 * run for a short time and captures one frame as a tile. Flags and list are checked first, then
 * runtime, scenes, back end and art are set up once and shared by all the levels. The current
 * level and game mode are static state, so they are set again before each scene load. A failed
 * capture costs one tile and turns the exit status to 1, while the sheet is still written.
 */
#include "app/level_sheet_command.h"

#include <cstdio>
#include <cstdlib>

#include "app/contact_sheet.h"
#include "app/flags.h"
#include "app/level_list_flags.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"
#include "platform/runtime.h"
#include "progression/profile/match_player.h"
#include "scenes/game_scenes.h"

#ifdef QV_HAVE_SDL
#include "art/sprite_library.h"
#include "platform/audio.h"
#include "platform/sdl/sdl_backend.h"
#endif

namespace qv {

namespace {

constexpr int kBadInput = 2;
// Long enough for the board to scroll into view and settle.
constexpr float kSettleSeconds = 1.6f;
// The step is fixed game time, not measured time, so the 1.6 seconds take about 56 steps however
// fast the machine draws.
constexpr float kFrameTime = 1.0f / 35.0f;

int Fail(const std::string& message) {
    std::fprintf(stderr, "qvbubbles level-sheet: %s\n", message.c_str());
    return kBadInput;
}

}  // namespace

int RunLevelSheetCommand(const std::vector<std::string>& args) {
    Flags flags({{"--out", "FILE.png", "the sheet to write (required)"},
                 {"--levels", "FILE.json", "level list (default: the shipped one)"},
                 {"--catalog", "FILE.json", "object catalog (default: the shipped one)"},
                 {"--first", "N", "first level on the sheet (default 1)"},
                 {"--count", "N", "levels on the sheet (default: all from the first)"},
                 {"--columns", "N", "tiles in a row (default 10)"},
                 {"--tile", "PIXELS", "width of a tile (default 180)"}});
    std::string error;
    long long first = 1, count = 0, columns = 10, tile = 180;
    if (!flags.Parse(args, error) || !flags.GetInt("--first", first, error) ||
        !flags.GetInt("--count", count, error) || !flags.GetInt("--columns", columns, error) ||
        !flags.GetInt("--tile", tile, error))
        return Fail(error);
    if (!flags.Positional().empty()) return Fail("unexpected argument '" + flags.Positional()[0] + "'");
    if (!flags.Has("--out")) return Fail("--out FILE.png is required");
    if (columns < 1 || columns > 40) return Fail("flag --columns must be from 1 to 40");
    if (tile < 32 || tile > 1080) return Fail("flag --tile must be from 32 to 1080");
    std::shared_ptr<GameConstructSet> levels = LoadLevelListFromFlags(flags, error);
    if (!levels) return Fail(error);
    const int total = levels->LevelCount();
    if (first < 1 || first > total) return Fail("flag --first must be from 1 to " + std::to_string(total));
    // Zero, the default, or a negative count means all levels from the first. A larger count is
    // cut to what is left: with 140 levels, first 131 and count 20, the sheet gets 10.
    if (count <= 0) count = total - first + 1;
    count = std::min<long long>(count, total - first + 1);

#ifndef QV_HAVE_SDL
    // Without a renderer, bad flags and unreadable lists are still reported before this message.
    return Fail("this build has no renderer (built without SDL)");
#else
    // The renderer works without a display: it draws into memory.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameEvents::ClearAll();
    Runtime rt;
    // A fixed seed starts the runtime's random numbers at the same point on every run.
    rt.Rng().Seed(1);
    GameConstructSet::SetInstance(levels);
    // The mission window and the tutorials are switched off so that they don't cover the board in
    // the picture.
    GameScenesOptions options;
    options.showMissionWindow = false;
    options.showTutorials = false;
    options.firstScene = SceneIndex::Level;
    RegisterGameScenes(rt, levels, options);
    SdlBackendSettings bs;
    bs.hidden = true;
    bs.frameRate = 0.0f;
    auto backend = SdlBackend::Create(rt, bs, error);
    if (!backend) return Fail(error);
    SilentAudioDevice silence;
    SetAudioDevice(&silence);
    SpriteLibrary art(ArtSettings{});
    art.Install();

    // Tiles keep the proportions of the design size. A design of 1080 by 1920, for instance, would
    // make a tile 180 wide 320 high.
    const int tileHeight = static_cast<int>(tile * bs.designHeight / bs.designWidth);
    ContactSheet sheet(static_cast<int>(count), static_cast<int>(columns), static_cast<int>(tile),
                       tileHeight);
    int status = 0;
    for (int k = 0; k < count; ++k) {
        // Level numbers count from 1 and indexes from 0: with first = 5, k = 2 gives index 6,
        // labelled 7.
        const int index = static_cast<int>(first) - 1 + k;
        MatchPlayer::CurrentLevel() = index;
        GameBoard::GMode() = GameMode::Play;
        GameBoard::showLevelMission() = false;
        rt.LoadSceneNow(SceneIndex::Level);
        for (float t = 0.0f; t < kSettleSeconds; t += kFrameTime) {
            // This break leaves only the settling loop; the capture below is still tried for this
            // level.
            if (!backend->BeginFrame(rt)) break;
            rt.Step(kFrameTime);
            backend->EndFrame(rt);
        }
        FrameImage frame;
        if (!backend->CaptureFrame(frame, error)) {
            std::fprintf(stderr, "qvbubbles level-sheet: level %d: %s\n", index + 1, error.c_str());
            status = 1;
            // The tile position comes from k, so skipping a level leaves its tile without a
            // picture and doesn't shift the later ones.
            continue;
        }
        sheet.Place(k, frame.width, frame.height, frame.pixels);
        sheet.Label(k, index + 1);
    }
    // The device is a local variable, so the global pointer to it is cleared before either return
    // below can destroy it.
    SetAudioDevice(nullptr);
    FrameImage picture{sheet.Width(), sheet.Height(), sheet.Pixels()};
    if (!SavePngImage(flags.Get("--out"), picture, error)) {
        std::fprintf(stderr, "qvbubbles level-sheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("level sheet: %s (%lld levels, %dx%d)\n", flags.Get("--out").c_str(), count, sheet.Width(),
                sheet.Height());
    return status;
#endif
}

}  // namespace qv
