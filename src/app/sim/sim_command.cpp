/*
 * Turns command-line arguments into one headless run of a level and prints what happened as JSON
 * on standard output. Options, script and levels are all checked before the save folder is locked
 * and the runtime is made, so bad input is refused before any game state exists. The main loop
 * then feeds the driver, steps the runtime by a fixed time and shows the result to the shot
 * recorder, in that order, until the script is played and the board idle or the frame limit is
 * reached. The shooter's event opens the recorder and an idle board closes it; the closed entries
 * become the report's list of shots.
 */
#include "app/sim/sim_command.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/flags.h"
#include "app/sim/sim_driver.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/result/game_target.h"
#include "levelplay/result/win_controller.h"
#include "platform/analytics_recorder.h"
#include "platform/content_dir.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/memory_prefs.h"
#include "platform/prefs/open_prefs_store.h"
#include "platform/runtime.h"
#include "platform/save_folder_lock.h"
#include "progression/profile/match_player.h"
#include "progression/timers/stamp_text.h"
#include "scenes/level_scene.h"
#include "shooting/boosters/booster.h"
#include "shooting/character/character_ball.h"
#include "shooting/character/game_character.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "shooting/pathfinding/pf_cell.h"
#include "shooting/pathfinding/pf_raise_object.h"

namespace qv {

namespace {

using nlohmann::json;
// What Fail returns for rejected input. A save folder held elsewhere gives 1 instead, so a calling
// script can tell a mistake from a run worth trying again.
constexpr int kBadInput = 2;
// A fixed default start, so that runs repeat exactly unless --clock says otherwise.
constexpr const char* kDefaultClock = "01/01/2026 12:00:00";

// The flags of one run. ParseOptions fills it and LoadLevels then settles index, so index may be
// used as a level index only after LoadLevels has succeeded.
struct SimOptions {
    std::string level;
    // -1 stands for "not given": LoadLevels puts in the level number less one, or 0 for a level
    // file.
    long long index = -1;
    std::string catalog;
    long long seed = 1;
    std::string script;
    // Empty means that no folder is locked and the runtime keeps the preferences store it started
    // with.
    std::string dataDir;
    double frameTime = 0.0285;
    // With the default frame time this is 200000 * 0.0285 = 5700 seconds of game time.
    long long maxFrames = 200000;
    std::string clock = kDefaultClock;
    std::vector<std::pair<int, int>> boosterCounts;  // given before the run: id, count
};

// "300000:3,300004:1" -> (300000, 3), (300004, 1).
bool ParseBoosterCounts(const std::string& text, std::vector<std::pair<int, int>>& out, std::string& error) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t comma = text.find(',', at);
        // The last item has no comma after it, so npos is passed as the length to take all that is
        // left.
        std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        std::size_t colon = item.find(':');
        // The length limit guards the conversions below: 19 characters with a colon and at least
        // one digit on the other side leave 17 digits at most, which a long long holds.
        bool ok = colon != std::string::npos && colon > 0 && colon + 1 < item.size() &&
                  item.find_first_not_of("0123456789:") == std::string::npos && item.size() < 20;
        if (!ok) {
            error = "flag --boosters needs ID:COUNT[,ID:COUNT...], got '" + text + "'";
            return false;
        }
        long long id = std::stoll(item.substr(0, colon)), count = std::stoll(item.substr(colon + 1));
        // The id is narrowed to int below, so anything above the largest int is refused here.
        if (id > 2147483647 || count > 100000) {
            error = "flag --boosters: id or count out of range in '" + item + "'";
            return false;
        }
        // Repeated ids are kept in order. RunSimCommand writes them to the same key one after
        // another, so the last count stands.
        out.emplace_back(static_cast<int>(id), static_cast<int>(count));
        if (comma == std::string::npos) break;
        // After a trailing comma this equals the text's size and the loop ends without complaint;
        // two commas in a row give an empty item, which is refused above.
        at = comma + 1;
    }
    return true;
}

// Writes to standard error because standard output carries nothing but the JSON report; the
// returned status lets RunSimCommand end with "return Fail(...)".
int Fail(const std::string& message) {
    std::fprintf(stderr, "qvbubbles sim: %s\n", message.c_str());
    return kBadInput;
}

// Row first, then column. A null cell becomes JSON null, so the key stays in the report when a
// shot hit or reached no cell.
json Cell(const GridCell* c) {
    return c ? json::array({c->RowInd, c->ColumnInd}) : json(nullptr);
}

// Everything the player could see of the board, by row.
json Rows(const MatchGrid* grid) {
    json rows = json::array();
    if (!grid) return rows;
    for (const auto& row : *grid->Rows) {
        json r = json::array();
        // A cell without a main object, or a reference that yields no cell, still adds a null, so
        // an entry's place in r matches its place in the row.
        for (const auto& ref : row->cells) {
            const GridCell* c = ref.Get();
            const MainObject* m = c ? c->Mainobject() : nullptr;
            r.push_back(m ? json(m->ID()) : json(nullptr));
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

// Follows one shot from its notification until the board is idle again.
struct ShotRecorder {
    // A cell that was filled when the shot began, with its part in the shot's group, so that End
    // can tell dropped bubbles from collected ones.
    struct Before {
        Ref<GridCell> cell;
        bool inArea;
    };
    // True from Begin to End. The main loop reads it to decide whether a frame belongs to a shot
    // and whether the run may stop.
    bool open = false;
    json entry;
    std::vector<Before> occupied;
    std::vector<Ref<GridCell>> area;
    Ref<GridCell> landing;
    int scoreBefore = 0;
    // Frames since the release, until the bubble landed and until the board would take the next
    // aim; the frames from the first bubble this shot dropped starting to fall until the last one
    // fell out.
    std::int64_t frames = 0;
    // Here and in the next three fields -1 means "not reached yet"; End turns a missing landing or
    // ready frame into null.
    std::int64_t landedAt = -1;
    std::int64_t readyAt = -1;
    std::int64_t fallFrom = -1;
    std::int64_t fallenAt = -1;

    // Takes the picture of the board that End compares with, so it has to run before the shot
    // changes any cell. It sets every field anew, which lets one recorder serve all shots in turn.
    void Begin(const LevelScene& s) {
        BubblesShooter& sh = *s.shooter;
        MatchGrid* grid = s.board->CurrentGrid();
        open = true;
        entry = json::object();
        entry["bubble"] = sh.SbID();
        entry["hit"] = Cell(sh.hitTargetGridCell());
        entry["landing"] = Cell(sh.freeTargetGridCell());
        const CellsGroup* a = sh.shootGridCellsArea();
        entry["areaSize"] = a ? a->Length() : 0;
        area.clear();
        // The shooter may have no area for this shot; the list then stays empty, areaSize is 0 and
        // nothing can be reported as collected.
        if (a)
            for (GridCell* c : a->cells) area.push_back(c);
        landing = sh.freeTargetGridCell();
        occupied.clear();
        if (grid) {
            // Only filled cells are noted, otherwise a cell that was empty all along would look
            // like a dropped bubble in End.
            for (GridCell* c : grid->GetNotEmptyCells()) {
                bool inArea = a && a->Contain(c);
                occupied.push_back({c, inArea});
            }
        }
        scoreBefore = s.player ? s.player->LevelScore() : 0;
        // The main loop calls Frame in the same pass in which the event arrived, so the frame of
        // the release itself counts as 1.
        frames = 0;
        landedAt = readyAt = fallFrom = fallenAt = -1;
    }

    // After each frame of the shot.
    void Frame(const LevelScene& s, const SimDriver& driver) {
        ++frames;
        // The landing starts the refill.
        if (landedAt < 0 && s.shooter->Refilling()) landedAt = frames;
        if (readyAt < 0 && driver.ReadyToShoot()) readyAt = frames;
        // Falling may come in waves, and a new wave cancels the end noted for the one before.
        // Bubbles falling in frames 20 to 35 and again in 40 to 50 set fallenAt to 36, then back
        // to -1, then to 51, with fallFrom still 20: fallFrames is 31.
        if (MainObject::FallDownCount() > 0) {
            if (fallFrom < 0) fallFrom = frames;
            fallenAt = -1;
        } else if (fallFrom >= 0 && fallenAt < 0) {
            fallenAt = frames;
        }
    }

    // Compares the board as it is now with the picture taken by Begin. It also runs when the frame
    // limit cuts a shot short; times not reached by then are reported as null.
    json End(const LevelScene& s) {
        open = false;
        json collected = json::array(), fell = json::array();
        bool landingListed = false;
        // The landing cell is noted even if it is still filled, so the step after the loop adds it
        // only when the area did not hold it and it cannot be listed twice.
        for (auto& c : area) {
            if (c && c->IsEmpty()) collected.push_back(Cell(c.Get()));
            landingListed |= c == landing;
        }
        // The shot bubble itself bursts with its group when the area is collected.
        if (!landingListed && landing && landing->IsEmpty() && !collected.empty()) {
            collected.push_back(Cell(landing.Get()));
        }
        // Filled before, outside the area and empty now means dropped. Cells of the area were
        // judged above and are skipped, so none of them appears in both lists.
        for (auto& b : occupied) {
            if (!b.inArea && b.cell && b.cell->IsEmpty()) fell.push_back(Cell(b.cell.Get()));
        }
        entry["collected"] = std::move(collected);
        entry["fell"] = std::move(fell);
        // The gain since the release, not the total; the report's own score field holds the total.
        entry["score"] = (s.player ? s.player->LevelScore() : 0) - scoreBefore;
        entry["flightFrames"] = landedAt >= 0 ? json(landedAt) : json(nullptr);
        entry["readyFrames"] = readyAt >= 0 ? json(readyAt) : json(nullptr);
        // 0 stands both for a shot that dropped nothing and for a fall still going on when the
        // frame limit was reached.
        entry["fallFrames"] = fallFrom >= 0 && fallenAt >= 0 ? fallenAt - fallFrom : 0;
        return entry;
    }
};

// Checks whatever can be judged without opening a file. On false, error holds the reason and o may
// be partly filled, so the caller must drop it.
bool ParseOptions(const std::vector<std::string>& args, SimOptions& o, std::string& error) {
    Flags flags(
        {{"--level", "N|FILE.json", "shipped level number (1, 2, ...) or a level file"},
         {"--index", "K", "0-based level index the run plays as"},
         {"--catalog", "FILE.json", "object catalog (default: the shipped one)"},
         {"--seed", "N", "seed of the random source (default 1)"},
         {"--script", "FILE.json", "actions to play (default: none)"},
         {"--data-dir", "DIR", "read and write the profile in this folder (default: in memory)"},
         {"--frame-time", "SECONDS", "fixed frame time (default 0.0285)"},
         {"--max-frames", "N", "stop after N frames (default 200000)"},
         {"--clock", "\"MM/dd/yyyy HH:mm:ss\"", "wall clock at the start (default 01/01/2026 12:00:00)"},
         {"--boosters", "ID:N,...", "boosters owned at the start"}});
    if (!flags.Parse(args, error) || !flags.GetInt("--index", o.index, error) ||
        !flags.GetInt("--seed", o.seed, error) || !flags.GetFloat("--frame-time", o.frameTime, error) ||
        !flags.GetInt("--max-frames", o.maxFrames, error))
        return false;
    if (!flags.Positional().empty()) {
        error = "unexpected argument '" + flags.Positional()[0] + "'";
        return false;
    }
    o.level = flags.Get("--level");
    if (o.level.empty()) {
        error = "--level is required (a level number or a level file)";
        return false;
    }
    // The game steps in single precision: a value that rounds to 0 there would never move time on.
    if (o.frameTime <= 0.0 || o.frameTime > 0.5 || static_cast<float>(o.frameTime) <= 0.0f) {
        error = "flag --frame-time must be above 0 and at most 0.5 seconds (got " +
                flags.Get("--frame-time") + ")";
        return false;
    }
    // With a limit of 0 the main loop would not run once and the report would describe a level
    // that was never stepped.
    if (o.maxFrames <= 0) {
        error = "flag --max-frames must be at least 1";
        return false;
    }
    // The flag's presence is asked first because -1 in o.index also means "not given": a typed
    // --index -1 has to be refused here, not taken for the default.
    if (flags.Has("--index") && (o.index < 0 || o.index > MatchPlayer::kMaxLevelIndex)) {
        error = "flag --index must be from 0 to " + std::to_string(MatchPlayer::kMaxLevelIndex);
        return false;
    }
    o.catalog = flags.Get("--catalog");
    o.script = flags.Get("--script");
    o.dataDir = flags.Get("--data-dir");
    o.clock = flags.Get("--clock", kDefaultClock);
    if (flags.Has("--boosters") && !ParseBoosterCounts(flags.Get("--boosters"), o.boosterCounts, error))
        return false;
    // The parsed value is thrown away. RunSimCommand parses the same text again and uses the
    // result without a test, relying on this check.
    if (!ParseStamp(o.clock)) {
        error = "flag --clock needs \"MM/dd/yyyy HH:mm:ss\", got '" + o.clock + "'";
        return false;
    }
    return true;
}

// Six digits at most, so std::stoi in LoadLevels stays within int. A longer run of digits is taken
// for the name of a level file.
bool IsLevelNumber(const std::string& s) {
    return !s.empty() && s.size() < 7 && s.find_first_not_of("0123456789") == std::string::npos;
}

// The level list the run plays: the shipped list, or one level file standing at every index.
LoadResult<std::shared_ptr<GameConstructSet>> LoadLevels(SimOptions& o) {
    using Result = LoadResult<std::shared_ptr<GameConstructSet>>;
    // Besides loading, this function settles o.index, which is why it takes the options by a
    // reference it can write to.
    std::string content = DefaultContentDir();
    std::string catalogPath = o.catalog.empty() ? content + "/catalog.json" : o.catalog;
    if (o.catalog.empty() && content.empty())
        return Result::Fail("no content/catalog.json found; pass --catalog FILE");
    // The catalog comes first because both the shipped list and a single level file are read
    // against it.
    auto catalog = LoadCatalogFile(catalogPath);
    if (!catalog) return Result::Fail(catalog.error());
    if (IsLevelNumber(o.level)) {
        int number = std::stoi(o.level);
        auto list = LoadLevelListFile(content + "/levels.json", catalog.value());
        if (!list) return Result::Fail(list.error());
        // Players count from 1 and the list from 0: number 1 is index 0, and the level count
        // itself is still a valid number.
        if (number < 1 || number > list.value()->LevelCount()) {
            return Result::Fail("--level " + o.level + " is not a shipped level (1.." +
                                std::to_string(list.value()->LevelCount()) + ")");
        }
        // After this line index differs from number - 1 only if --index asked for it, and only
        // then is a changed list built.
        if (o.index < 0) o.index = number - 1;
        if (o.index != number - 1) {
            // Play level `number` under another index: the data moves, the list stays as long.
            auto moved = std::make_shared<GameConstructSet>();
            moved->gOSet = catalog.value();
            // A copy of the list, so that replacing an entry leaves the loaded set as it was.
            moved->levelSets = std::make_shared<GameConstructSet::LevelList>(*list.value()->levelSets);
            auto level = list.value()->GetLevelConstructSet(number - 1);
            auto& levels = *moved->levelSets;
            // With 10 levels, --level 3 --index 14 grows the list to 15 and puts level 3 in
            // entries 10 to 14. With --index 5 the size stays 10 and only entry 5 changes.
            if (static_cast<long long>(levels.size()) <= o.index)
                levels.resize(static_cast<std::size_t>(o.index) + 1, level);
            levels[static_cast<std::size_t>(o.index)] = level;
            return Result::Ok(moved);
        }
        return Result::Ok(list.value());
    }
    auto level = LoadLevelFile(o.level, *catalog.value());
    if (!level) return Result::Fail(level.error());
    // A level file brings no number to derive an index from, so it plays as the first level unless
    // told otherwise. Index 4 needs a list of 5 entries, and all of them are this level.
    if (o.index < 0) o.index = 0;
    auto set = std::make_shared<GameConstructSet>();
    set->gOSet = catalog.value();
    set->levelSets =
        std::make_shared<GameConstructSet::LevelList>(static_cast<std::size_t>(o.index) + 1, level.value());
    return Result::Ok(set);
}

// Reads the final state straight from the scene, so it must run while scene and runtime are alive
// and after the last step. The shots come by value because they are moved into the result.
json Report(const LevelScene& s, const SimOptions& o, json shots, std::int64_t frames) {
    json out = json::object();
    MatchGrid* grid = s.board->CurrentGrid();
    out["level"] = o.level;
    out["index"] = o.index;
    out["rows"] = Rows(grid);
    BubblesShooter& sh = *s.shooter;
    Vector3 lp = sh.gameObject().Position();
    out["launcher"] = {{"position", {lp.x, lp.y}}, {"BubleRadius", grid ? grid->BubleRadius : 0.0f}};
    out["score"] = s.player->LevelScore();
    out["goodShoots"] = sh.GoodShoots();
    out["shootBubble"] = sh.shootBubble() ? json(sh.shootBubble()->ID()) : json(nullptr);
    out["nextBubble"] = sh.shootBubbleNext() ? json(sh.shootBubbleNext()->ID()) : json(nullptr);
    out["shots"] = std::move(shots);
    WinController& w = *s.winController;
    // Only one of these two is a value: a timed level has null moves and a level counted in moves
    // has null time.
    out["movesLeft"] = w.IsTimeLevel() ? json(nullptr) : json(w.movesRest);
    out["timeLeft"] = w.IsTimeLevel() ? json(w.timeRest) : json(nullptr);
    out["result"] = ToString(w.Result());
    out["stars"] = s.player->StarCount();
    if (GameTarget* t = w.CurrentGameTarget()) {
        out["target"] = {{"id", t->id}, {"current", t->CurrentCount()}, {"count", t->TargetCount()}};
    } else {
        out["target"] = nullptr;
    }
    int idx = static_cast<int>(o.index);
    out["profile"] = {{"coins", s.player->Coins()},
                      {"lives", s.player->Life()},
                      {"topPassedLevel", s.player->TopPassedLevel()},
                      {"levelStars", MatchPlayer::GetLevelStars(idx)},
                      {"levelScore", MatchPlayer::GetLevelScore(idx)}};
    out["windows"] = s.popups->shown;
    // Keyed by id as text, since JSON object keys are strings. A booster with a count of 0 is
    // listed too.
    json boosters = json::object();
    for (Booster* b : Booster::All()) boosters[std::to_string(b->ID())] = b->Count();
    out["boosters"] = std::move(boosters);
    json characters = json::array();
    for (GameCharacter* c : s.board->GetRuntime().FindObjectsOfType<GameCharacter>(true)) {
        if (c->characterBall)
            characters.push_back(
                {{"force", c->characterBall->Force()}, {"full", c->characterBall->FullForce}});
    }
    out["characters"] = std::move(characters);
    // A board without a raise object, or with one that is switched off, reports null, so a reader
    // can tell "no creature" from a creature with an empty path.
    PFRaiseObject* creature =
        s.board->raiseObject ? s.board->raiseObject->GetComponent<PFRaiseObject>() : nullptr;
    if (creature && creature->gameObject().ActiveSelf()) {
        json path = json::array();
        for (const PFCell* c : creature->path) path.push_back({c->row, c->col});
        out["creature"] = {{"cell", Cell(creature->anchored.Get())},
                           {"target", Cell(creature->target.Get())},
                           {"path", std::move(path)},
                           {"pathToTop", creature->HavePathToTop()}};
    } else {
        out["creature"] = nullptr;
    }
    out["frames"] = frames;
    return out;
}

// The analytics events of the run, in order.
json AnalyticsReport(const std::vector<AnalyticsEventRecord>& events) {
    // Whole-number parameters stay JSON numbers and everything else is written as text.
    json out = json::array();
    for (const AnalyticsEventRecord& e : events) {
        json parameters = json::object();
        for (const auto& [key, value] : e.parameters)
            parameters[key] = value.IsInteger() ? json(value.Integer()) : json(value.Text());
        out.push_back({{"name", e.name}, {"parameters", parameters}});
    }
    return out;
}

}  // namespace

int RunSimCommand(const std::vector<std::string>& args) {
    SimOptions o;
    std::string error;
    if (!ParseOptions(args, o, error)) return Fail(error);

    // Without a script this stays empty: the first Feed then returns false and the run ends as
    // soon as the board is idle.
    std::vector<SimAction> actions;
    if (!o.script.empty()) {
        auto parsed = LoadSimScriptFile(o.script);
        if (!parsed) return Fail(parsed.error());
        actions = std::move(parsed.value());
    }
    auto levels = LoadLevels(o);
    if (!levels) return Fail(levels.error());

    // A run on a save folder is a copy of the game there: one at a time, held past the runtime.
    SaveFolderLockResult folderLock;
    if (!o.dataDir.empty()) folderLock = LockSaveFolder(o.dataDir);
    if (folderLock.heldElsewhere) {
        std::fprintf(stderr, "qvbubbles sim: %s\n", FolderInUseMessage(o.dataDir).c_str());
        return 1;
    }
    // Before the runtime, so that events sent while the scene is torn down still have a place.
    ScopedAnalyticsRecorder analytics;
    // Locals are destroyed in reverse order, so moving this above the lock or the recorder would
    // let them go while the runtime still needs them.
    Runtime rt;
    // Seed, clock and preferences are set before the scene is built, so that whatever its building
    // reads from them is already in place.
    rt.Rng().Seed(static_cast<std::uint64_t>(o.seed));
    rt.Clock().Set(*ParseStamp(o.clock));
    // The store has to be chosen before the booster counts are written, or they would land in the
    // one it replaces. With --data-dir they therefore go to that folder's profile.
    if (!o.dataDir.empty()) rt.SetPrefs(OpenPrefsStore(o.dataDir));
    for (auto& [id, count] : o.boosterCounts) rt.Prefs().SetInt("booster_id_" + std::to_string(id), count);
    // These settings belong to the classes, not to the scene, and must be in place before
    // BuildLevelScene runs.
    GameConstructSet::SetInstance(levels.value());
    MatchPlayer::CurrentLevel() = static_cast<int>(o.index);
    GameBoard::GMode() = GameMode::Play;
    GameBoard::showLevelMission() = false;

    LevelSceneConfig config;
    config.levels = levels.value();
    config.saveData = true;
    LevelScene scene = BuildLevelScene(rt, config);

    // The driver keeps references to the runtime and the scene, so both have to outlive it.
    SimDriver driver(rt, scene, std::move(actions));
    ShotRecorder recorder;
    json shots = json::array();
    // Connected before the first step so that no shot goes unrecorded. The handler refers to
    // recorder and scene, which must stay where they are during the loop.
    scene.shooter->ShootEvent.Add([&] { recorder.Begin(scene); });

    HeadlessBackend backend(static_cast<float>(o.frameTime));
    std::int64_t frames = 0;
    bool scriptDone = false;
    while (frames < o.maxFrames) {
        // Feed goes before the step so that the step sees this frame's pointer. Once it has
        // returned false it is not called again; the last action's release has been sent by then.
        if (!scriptDone) scriptDone = !driver.Feed();
        rt.Step(backend.FrameTime());
        ++frames;
        // Counted before the idle check below, so the frame in which the board comes to rest still
        // enters the shot's times.
        if (recorder.open) recorder.Frame(scene, driver);
        if (recorder.open && driver.BoardIdle()) shots.push_back(recorder.End(scene));
        // A finished script is not enough: the last shot must be closed and the board at rest, or
        // the report would show a board in motion.
        if (scriptDone && !recorder.open && driver.BoardIdle()) break;
    }
    // Still open only when the frame limit ended the loop; the shot is then reported as far as it
    // got.
    if (recorder.open) shots.push_back(recorder.End(scene));
    json report = Report(scene, o, std::move(shots), frames);
    // Read before the scene is torn down, so events sent during the teardown are recorded but not
    // printed.
    report["analytics"] = AnalyticsReport(analytics.Events());
    std::cout << report.dump() << '\n';
    // A lost level or a run stopped by the frame limit also ends with 0; the caller has to look at
    // result and frames in the report.
    return 0;
}

}  // namespace qv
