// Each game event that changes several stored values, killed right after every write it makes in
// turn: the store left behind holds the profile from before the event or from after it, never a
// mix (coins paid for a level the map still locks, a chest emptied without its reward).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "levelplay/board/game_events.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "meta_fixture.h"
#include "platform/game_object.h"
#include "platform/memory_prefs.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"
#include "presentation/meta/chest_windows.h"
#include "presentation/meta/daily_reward_gui.h"
#include "presentation/meta/map_meta_setup.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/windows/window_templates.h"
#include "progression/chests/star_chest_controller.h"
#include "progression/inventory/purchase_booster.h"
#include "progression/lives/get_250_coins.h"
#include "progression/profile/match_player.h"
#include "progression/quests/achievement.h"
#include "progression/quests/achievements_controller.h"
#include "shooting/boosters/booster.h"

namespace qv {
namespace {

using meta_testing::AddLoadedProfile;
using Snapshot = std::map<std::string, MemoryPrefs::Value>;
using EventAction = std::function<void()>;
// Builds the scene and its state on the runtime's store, and returns the event itself.
using Prepare = std::function<EventAction(Runtime&)>;

// One step at 35 frames a second; the waits below use it to turn seconds into frames.
constexpr float kFrame = 1.0f / 35.0f;

void Frames(Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.Step(kFrame);
}

// The map's meta-game as its scene builds it: quests, chests, daily and timed rewards.
struct Map {
    // The prepare functions let their Map go out of scope and keep only pointers into the scene,
    // whose objects live on in the runtime.
    MatchPlayer* profile = nullptr;
    GuiController* gui = nullptr;
    MapMetaGame game;

    template <class W>
    W* Window() const {
        // Matches by dynamic type and takes the first hit; the result is null when the controller
        // holds no such window.
        for (PopUpsController* p : gui->GetAllPopUps())
            if (auto* w = dynamic_cast<W*>(p)) return w;
        return nullptr;
    }
};

// Builds the map in the order its parts need: the profile and the pop-up controller exist before
// the context that points to them, and the closing frame lets the installed components start.
Map OpenMap(Runtime& rt, bool dailyFromZero = false) {
    Map m;
    rt.CreateObject("EventSystem").AddComponent<UIEventSystem>();
    m.profile = &AddLoadedProfile(rt);
    Canvas& popups = CreateCanvas(rt, "PopUpsCanvas", 50);
    m.gui = popups.gameObject().AddComponent<GuiController>();
    m.gui->messageTemplate = MessageWindowTemplate();
    Canvas& canvas = CreateCanvas(rt, "MapCanvas", 0);
    // The null stands where the map tests pass their analytics, so these runs have none.
    MapMetaContext c{&rt, &canvas, m.gui, m.profile, nullptr, {}};
    c.settings.dailyStartFromZero = dailyFromZero;
    m.game = InstallMapMetaGame(c);
    Frames(rt, 1);
    return m;
}

struct Case {
    const char* name;
    Prepare prepare;
};

// Each entry does its setup at once and returns only the event as a closure, so the writes of the
// setup come before the hook is set and are not counted. The closures hold pointers or references
// into the scene and must run while the runtime is alive.
std::vector<Case> Events() {
    return {
        {"passing a level",
         [](Runtime& rt) -> EventAction {
             MatchPlayer::CurrentLevel() = 1;
             MatchPlayer& p = AddLoadedProfile(rt);
             // With a chest in the scene PassLevel also reaches the star counter, so the level and
             // the chest have to change together.
             rt.CreateObject("chest").AddComponent<StarChestController>();
             Frames(rt, 2);
             p.SetAverageScore(1000);
             p.SetScore(800);
             return [&p] { p.PassLevel(); };
         }},
        {"buying a booster pack",
         [](Runtime& rt) -> EventAction {
             MatchPlayer::CurrentLevel() = 5;
             MatchPlayer& p = AddLoadedProfile(rt, 6);
             // The catalog and the pack are static because the closure runs after this function
             // has returned. They are built only in the forked child, so no run sees the pack of
             // another.
             static GameObjectsSet catalog;
             BoosterKind kind;
             kind.name = "Line";
             kind.ballTemplate = "BoosterFuncLineburst";
             catalog.boosterObjects = {kind};
             Booster* booster = Booster::FromCatalog(catalog).front();
             static PurchaseBoosterPack pack;
             pack.booster = booster;
             pack.count = 3;
             pack.price = 100;
             pack.player = &p;
             return [] { pack.Purchase(); };
         }},
        {"buying a life",
         [](Runtime& rt) -> EventAction {
             MatchPlayer& p = AddLoadedProfile(rt);
             p.SetLifesCount(3);
             auto* shop = rt.CreateObject("lifeshop").AddComponent<Get250Coins>();
             return [shop] { shop->GetaHeartforGold(); };
         }},
        {"claiming a quest reward",
         [](Runtime& rt) -> EventAction {
             Map m = OpenMap(rt);
             // The quest is counted up to its target during the setup, so only the writes of the
             // claim itself are killed.
             Achievement* quest = m.game.quests->Achievements().front();
             while (!quest->TargetAchieved()) quest->IncCurrentCount();
             Frames(rt, 1);
             return [quest] { quest->OnGetRewardEvent(); };
         }},
        {"replacing a quest",
         [](Runtime& rt) -> EventAction {
             Map m = OpenMap(rt);
             AchievementsController* quests = m.game.quests;
             Achievement* quest = quests->Achievements().front();
             return [quests, quest] { quests->RenewQuest(quest); };
         }},
        {"opening the star chest",
         [](Runtime& rt) -> EventAction {
             // 35 is above the target of 30, so the chest is full when the map starts and its
             // window opens by itself.
             rt.Prefs().SetInt("cheststarsforest", 35);
             Map m = OpenMap(rt);
             // 1.5 s at 35 frames a second is 52 whole frames; two more give a margin.
             Frames(rt, static_cast<int>(1.5f / kFrame) + 2);
             auto* w = m.Window<StarChestWindowController>();
             // A failed test assertion in the child would not reach the parent, so a missing
             // window is reported by its own exit code.
             if (!w) ::_exit(20);
             return [w] { w->Open_Click(); };
         }},
        {"claiming the daily reward",
         [](Runtime& rt) -> EventAction {
             // Offering day zero on the first run makes a reward due at once, and its window then
             // opens without a tap.
             Map m = OpenMap(rt, true);
             Frames(rt, static_cast<int>(2.0f / kFrame) + 2);
             auto* w = m.Window<DailyRewardPU>();
             GameObject* claim = w ? w->gameObject().FindChild("ClaimButton") : nullptr;
             // A missing window, child or component each ends as a null button, which the exit
             // code 21 reports.
             Button* button = claim ? claim->GetComponent<Button>() : nullptr;
             if (!button) ::_exit(21);
             return [button] { button->onClick(); };
         }},
        {"claiming the timed reward",
         [](Runtime& rt) -> EventAction {
             Map m = OpenMap(rt);
             // Nothing has been claimed on the fresh store, so the button is ready without any
             // wait.
             Button* button = m.game.timedRewardButton;
             return [button] { button->onClick(); };
         }},
    };
}

// What the parent learns from one run; stored stays empty when the store cannot be opened again.
struct Outcome {
    bool killed = false;
    Snapshot stored;
};

// Runs the case in a child process on a fresh store in `folder`. With runEvent false the child
// stops before the event; otherwise it is killed right after the event's write number killAt
// (never when killAt is 0). The parent then reads what the store holds.
Outcome RunCase(const std::string& folder, const Case& c, bool runEvent, int killAt) {
    const std::string path = folder + "/prefs.sqlite3";
    // One folder serves all runs, so what the last run left must go before the next one starts.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // A real process is needed because SIGKILL cannot be caught: no destructor or cleanup code
    // runs in the child, and only what has reached the database file is left.
    pid_t child = ::fork();
    if (child == 0) {
        // The fork copies the parent's static state, so listeners, boosters and the current level
        // are reset to give each run the same start.
        GameEvents::ClearAll();
        Booster::ClearAll();
        MatchPlayer::CurrentLevel() = 0;
        auto opened = SqlitePrefs::Open(path);
        if (!opened.store) ::_exit(10);
        // Taken before the store moves into the runtime, since the hook is set on it later; the
        // move changes the owner, not the object.
        SqlitePrefs* store = opened.store.get();
        Runtime rt;
        // A fixed clock and seed make the runs repeat. Otherwise stored times and random rewards
        // could differ between runs, and the snapshots would not compare equal.
        rt.Clock().Set(LocalDateTime::FromFields({2026, 5, 4, 9, 0, 0, 0}));
        rt.Rng().Seed(7);
        rt.SetPrefs(std::move(opened.store));
        EventAction event = c.prepare(rt);
        if (runEvent) {
            int writes = 0;
            // Set only after the preparation, so write 1 is the event's first. The signal strikes
            // inside the hook, before the event can go on to its next write.
            store->SetAfterWriteHook([&writes, killAt] {
                if (++writes == killAt) ::raise(SIGKILL);
            });
            event();
        }
        // Gone without tearing the scene down, as a closed window would not do either.
        ::_exit(0);
    }
    Outcome out;
    int status = 0;
    ::waitpid(child, &status, 0);
    out.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // Only the kill and a normal exit are accepted; a crash or one of the exit codes 10, 20 and 21
    // fails here with its status.
    EXPECT_TRUE(out.killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << c.name << ": the child ended with status " << status;
    // Opening the file anew shows what the next start of the game would find, after SQLite has
    // undone any unfinished transaction.
    auto reopened = SqlitePrefs::Open(path);
    EXPECT_EQ(reopened.status, PrefsOpenStatus::Ok) << reopened.reason;
    if (reopened.store) out.stored = reopened.store->Values();
    return out;
}

std::string Text(const MemoryPrefs::Value& v) {
    // The generic lambda is instantiated for each type the value can hold, so one stream
    // expression prints them all.
    return std::visit(
        [](const auto& x) {
            std::ostringstream s;
            s << x;
            return s.str();
        },
        v);
}

// The keys that differ from `reference`, with both values.
std::string Differences(const Snapshot& got, const Snapshot& reference) {
    std::string out;
    auto describe = [](const Snapshot& s, const std::string& key) {
        auto it = s.find(key);
        return it == s.end() ? std::string("(none)") : Text(it->second);
    };
    // Gathers the keys of both sides, so that a key held by only one of them is also listed, with
    // (none) for the other.
    std::map<std::string, bool> keys;
    for (const auto& [k, v] : got) keys[k] = true;
    for (const auto& [k, v] : reference) keys[k] = true;
    for (const auto& [key, unused] : keys)
        if (describe(got, key) != describe(reference, key))
            out += " " + key + "=" + describe(got, key) + " (not " + describe(reference, key) + ")";
    return out;
}

// Takes the two reference snapshots first, then kills after write 1, 2 and so on until a run ends
// by itself, which means the event has no write of that number. An event with 3 writes takes six
// runs: two for the references, three killed ones and a last one with killAt 4.
TEST(KilledEvent, EveryWriteOfAMultiKeyEventLeavesTheProfileBeforeOrAfterIt) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const std::string folder =
        std::filesystem::temp_directory_path().string() + "/qv_killed_event_" + std::to_string(::getpid());
    for (const Case& c : Events()) {
        SCOPED_TRACE(c.name);
        const Snapshot before = RunCase(folder, c, false, 0).stored;
        const Outcome finished = RunCase(folder, c, true, 0);
        ASSERT_FALSE(finished.killed);
        const Snapshot& after = finished.stored;
        // An event that changes nothing would pass the loop without testing anything.
        ASSERT_NE(before, after) << "the event changed nothing";
        int killAt = 1;
        for (;; ++killAt) {
            Outcome o = RunCase(folder, c, true, killAt);
            if (!o.killed) break;
            EXPECT_TRUE(o.stored == before || o.stored == after)
                << "killed after write " << killAt << ":" << Differences(o.stored, after);
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qv
