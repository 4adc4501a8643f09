/*
 * Runs the level editor as a program of its own, from arguments to exit status. RunEditCommand
 * parses the flags, finds the level file and its catalog, opens them as an EditorSession,
 * registers the scenes and hands over to the window loop. The session is shared by the editor
 * scene, the test-play callbacks and the close handler. Test-plays load the game's own level
 * scene, and the scenes they would leave to are replaced by ones that lead back to the editor.
 * Whatever way the loop ends, recovery copies are written before returning.
 */
#include "app/edit_command.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/flags.h"
#include "app/ui_script.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"
#include "platform/log.h"
#include "platform/memory_prefs.h"
#include "platform/runtime.h"
#include "presentation/editor/editor_session.h"
#include "presentation/editor/level_editor.h"
#include "presentation/editor/test_play_return.h"
#include "presentation/shell/install_shell.h"
#include "progression/profile/match_player.h"
#include "scenes/editor_scene.h"
#include "scenes/game_scenes.h"

#ifdef QV_HAVE_SDL
#include "art/sprite_library.h"
#include "platform/audio.h"
#include "platform/sdl/sdl_backend.h"
#endif

namespace qv {

namespace {

constexpr const char* kUsage =
    "usage: qvbubbles edit [--catalog FILE] [--level N] [--ui-script FILE.json] [FILE]";

std::vector<FlagSpec> EditFlags() {
    return {
        {"--catalog", "FILE", "the object catalog (default: catalog.json beside FILE, else the shipped one)"},
        {"--level", "N", "the level of the list to edit first (1, 2, ...)"},
        {"--log", "", "write debug lines to standard error"},
        {"--screenshot", "FILE.png", "save one frame as PNG"},
        {"--screenshot-after", "SECONDS", "when to save it (default 1)"},
        {"--quit-after", "SECONDS", "close the editor after that long"},
        {"--ui-script", "FILE.json",
         "play keys, clicks and screenshots from the first frame (as the game's flag)"},
        {"--no-sound", "", "accepted for symmetry with the game; the editor is silent"},
    };
}

struct EditOptions {
    std::string file;
    std::string catalog;
    // Counted from 1, as typed; RunEditCommand subtracts 1 for the session.
    int level = 1;
    // Empty means no timed screenshot.
    std::string screenshotPath;
    double screenshotAfter = 1.0;
    // Negative means the editor stays open until it is closed.
    double quitAfter = -1.0;
    std::vector<UiAction> uiScript;
};

// Prints one line and returns 2, the status for bad arguments or data, so that callers can return
// its result directly.
int Fail(const std::string& message) {
    std::fprintf(stderr, "qvbubbles edit: %s\n", message.c_str());
    return 2;
}

bool ParseEditArgs(const std::vector<std::string>& args, EditOptions& o, std::string& error) {
    Flags flags(EditFlags());
    // Read as long long and narrowed only after the range check, so a huge number is refused
    // instead of wrapping into a valid level.
    long long level = 1;
    if (!flags.Parse(args, error) || !flags.GetInt("--level", level, error) ||
        !flags.GetFloat("--screenshot-after", o.screenshotAfter, error) ||
        !flags.GetFloat("--quit-after", o.quitAfter, error))
        return false;
    if (level < 1 || level > 100000) {
        error = "flag --level needs a level number from 1";
        return false;
    }
    if (flags.Positional().size() > 1) {
        error = "one FILE at a time (" + std::string(kUsage) + ")";
        return false;
    }
    o.level = static_cast<int>(level);
    o.catalog = flags.Get("--catalog");
    o.screenshotPath = flags.Get("--screenshot");
    // The script is loaded while parsing, so a broken one ends the command with status 2 before
    // any window opens.
    if (flags.Has("--ui-script")) {
        auto script = LoadUiScriptFile(flags.Get("--ui-script"));
        if (!script) {
            error = script.error();
            return false;
        }
        o.uiScript = std::move(script.value());
    }
    if (!flags.Positional().empty()) o.file = flags.Positional()[0];
    Log::SetDebugEnabled(flags.Has("--log"));
    return true;
}

// The catalog named, else one beside the file, else the shipped one.
std::string CatalogPath(const EditOptions& o, const std::string& content) {
    if (!o.catalog.empty()) return o.catalog;
    namespace fs = std::filesystem;
    // Needs o.file to be set already; RunEditCommand fills in the default list first. For
    // content/levels/level_001.json this tries content/levels/catalog.json, and the step above it
    // then tries content/catalog.json.
    fs::path beside = fs::path(o.file).parent_path() / "catalog.json";
    // The error_code overload reports a failed lookup as not found instead of throwing.
    std::error_code ec;
    if (fs::exists(beside, ec)) return beside.string();
    // A single level file sits one folder below its catalog (content/levels/level_001.json).
    fs::path above = fs::path(o.file).parent_path().parent_path() / "catalog.json";
    if (fs::exists(above, ec)) return above.string();
    return content.empty() ? std::string() : content + "/catalog.json";
}

#ifdef QV_HAVE_SDL
int RunEditorWindow(Runtime& rt, const EditOptions& o, EditorSession& session) {
    std::string error;
    auto backend = SdlBackend::Create(rt, SdlBackendSettings{}, error);
    if (!backend) {
        std::fprintf(stderr, "qvbubbles edit: %s\n", error.c_str());
        std::fprintf(stderr,
                     "qvbubbles edit: the editor needs a display; check levels with qvbubbles validate\n");
        return 1;
    }
    // Set only once the window exists, so the early return above leaves no device to unset.
    SilentAudioDevice silence;
    SetAudioDevice(&silence);
    SpriteLibrary art(ArtSettings{});
    art.Install();
    // The window's close button with edits not yet written asks first, as Escape does; a second
    // press closes (the edits are kept beside their files).
    bool askedBeforeClosing = false;
    // Returning true lets the window close. That happens at once when there is no LevelEditor
    // object or nothing is unsaved. The flag is set on the first question and not cleared, so any
    // later press closes.
    backend->SetCloseRequestHandler([&rt, &session, &askedBeforeClosing] {
        LevelEditor* editor = rt.FindObjectOfType<LevelEditor>();
        if (!editor || !session.HasUnsaved() || askedBeforeClosing) return true;
        askedBeforeClosing = true;
        editor->AskToLeave();
        return false;
    });
    // Loaded after the sprite library is installed, so that the scene can find its pictures while
    // it is built.
    rt.LoadSceneNow(kEditorSceneIndex);
    // Starting as taken when no path was given keeps the timed screenshot below from firing.
    bool shotTaken = o.screenshotPath.empty();
    int status = 0;
    SdlBackend* window = backend.get();
    // The script asks for a picture from Feed, before the frame has begun. The path waits here
    // until the frame has been stepped, and is then saved before EndFrame.
    std::string pendingShot;
    UiScriptDriver::Sinks sinks;
    sinks.pointer = [window](bool down, Vector2 screen) { window->PushPointer(screen, down); };
    sinks.key = [window](Key key, bool down) { window->PushKey(key, down); };
    sinks.screenshot = [&pendingShot](const std::string& path) {
        pendingShot = path;
        return true;
    };
    UiScriptDriver ui(rt, o.uiScript, sinks);
    while (!rt.QuitRequested()) {
        // Fed before BeginFrame, so that the keys and clicks it pushes are queued ahead of this
        // frame's step.
        ui.Feed();
        if (!backend->BeginFrame(rt)) break;
        rt.Step(backend->FrameTime());
        double now = rt.GetTime().unscaledTime;
        if (!pendingShot.empty()) {
            if (!backend->SaveScreenshot(pendingShot, error)) {
                std::fprintf(stderr, "qvbubbles edit: %s\n", error.c_str());
                // A failed picture does not stop the editor; it only turns the exit status into 1.
                status = 1;
            }
            pendingShot.clear();
        }
        if (!shotTaken && now >= o.screenshotAfter) {
            shotTaken = true;
            if (backend->SaveScreenshot(o.screenshotPath, error)) {
                std::printf("screenshot: %s\n", o.screenshotPath.c_str());
            } else {
                std::fprintf(stderr, "qvbubbles edit: %s\n", error.c_str());
                status = 1;
            }
        }
        backend->EndFrame(rt);
        // Tested last, so equal times still give a picture: --screenshot-after 1 --quit-after 1
        // saves first and then leaves.
        if (o.quitAfter >= 0 && now >= o.quitAfter) break;
    }
    // The device is a local of this function, so the global pointer to it is dropped before it
    // goes out of scope.
    SetAudioDevice(nullptr);
    if (!ui.PlayedThrough("qvbubbles edit")) status = 1;
    return status;
}
#endif

}  // namespace

void RegisterEditorScenes(Runtime& rt, EditorSession& session) {
    std::shared_ptr<GameConstructSet> levels = session.LevelsPtr();
    GameConstructSet::SetInstance(levels);
    // The editor is a program of its own: the game's back key (which leads to the title screen)
    // stays out, Escape is the editor's question and, in a test-play, the way back.
    ShellSettings shell;
    shell.backButton = false;
    InstallShell(rt, shell);
    GameScenesOptions sceneOptions;
    sceneOptions.showMissionWindow = false;
    RegisterGameScenes(rt, levels, sceneOptions);

    // The callbacks below run long after this function has returned, so they copy plain pointers;
    // a reference to a local would dangle. Runtime and session must outlive them.
    Runtime* runtime = &rt;
    EditorSession* s = &session;
    EditorSceneConfig config;
    config.session = s;
    // Mode, mission flag and level number are class-wide state, so they are set before the level
    // scene is requested. LevelIndex counts from zero, as CurrentLevel does.
    config.onTestPlay = [runtime, s] {
        GameBoard::GMode() = GameMode::Play;
        GameBoard::showLevelMission() = false;
        MatchPlayer::CurrentLevel() = s->LevelIndex();
        runtime->LoadScene(SceneIndex::Level);
    };
    config.onLeave = [runtime] { runtime->RequestQuit(); };
    rt.Scenes().Register(kEditorSceneIndex, "editor", [config](Runtime& r) { BuildEditorScene(r, config); });
    auto backToEditor = [runtime, s] {
        s->SetStatus("back from the test-play");
        runtime->LoadScene(kEditorSceneIndex);
    };
    CreateTestPlayReturn(rt, kEditorSceneIndex, backToEditor);
    // Every way out of a test-play (its windows lead to the title, the map or the last scene)
    // comes back to the editor instead of into the game.
    for (int scene : {SceneIndex::Start, SceneIndex::Map, SceneIndex::AfterLastLevel}) {
        rt.Scenes().Register(scene, "back to the editor", [backToEditor](Runtime&) { backToEditor(); });
        rt.Scenes().SetPreparation(scene, nullptr);
    }
}

int RunEditCommand(const std::vector<std::string>& args) {
    EditOptions o;
    std::string error;
    if (!ParseEditArgs(args, o, error)) return Fail(error);
    const std::string content = DefaultContentDir();
    if (o.file.empty()) {
        if (content.empty()) return Fail("no content folder with levels.json found; name a FILE");
        o.file = content + "/levels.json";
    }
    const std::string catalogPath = CatalogPath(o, content);
    if (catalogPath.empty()) return Fail("no catalog found; name one with --catalog FILE");
    auto catalog = LoadCatalogFile(catalogPath);
    if (!catalog) return Fail(catalog.error());
    auto doc = OpenEditorDocument(o.file, catalog.value());
    if (!doc) return Fail(doc.error());
    // Declared before the runtime and so destroyed after it, because the scenes and callbacks hold
    // pointers to the session.
    EditorSession session(std::move(doc.value()));
    session.SelectLevel(o.level - 1);

    Runtime rt;
    // A fixed seed starts the random sequence the same way in each run of the editor.
    rt.Rng().Seed(1);
    // A test-play must not touch the player's progress: the editor keeps its own, in memory.
    rt.SetPrefs(std::make_unique<MemoryPrefs>());
    RegisterEditorScenes(rt, session);
#ifdef QV_HAVE_SDL
    int status = RunEditorWindow(rt, o, session);
#else
    // Even without a window the code below still runs, and the status stays 2.
    int status = Fail("this build has no window back end");
#endif
    // Closing the window is never a way to lose edits: what was not saved is kept beside its file.
    for (const std::string& line : session.WriteRecoveryCopies())
        std::fprintf(stderr, "qvbubbles edit: %s\n", line.c_str());
    // The board's mode is class-wide; leave it as the game expects it.
    GameBoard::GMode() = GameMode::Play;
    return status;
}

}  // namespace qv
