/*
 * Turns what a test says a player does into pointer, key and text input on a Runtime, steps that
 * runtime frame by frame and reads back its objects, preferences and files. SetPref and PassLevels
 * only fill maps; StartAt writes them into the store of a new runtime, builds the GameAssembly on
 * it and loads the scene. Input, waits and lookups need that runtime, so they come after StartAt
 * and, after a Restart, after the next StartAt. Waits count game time in steps of frameTime, not
 * by the wall clock. Click, Reachable and TextsOf share Find, so a name means the same object to
 * each.
 */
#include "tests/assembled/assembled_game.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "app/game_assembly.h"
#include "art/sprite_library.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/mission_construct.h"
#include "platform/analytics_local.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/prefs/open_prefs_store.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_raycaster.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/services/show_interstitial_ad.h"
#include "presentation/tutorial/tutorial_topics.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "progression/profile/profile_keys.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {

namespace {

// A fixed Thursday morning, so daily rewards and timers start the same way in every run.
LocalDateTime TestMorning() {
    return LocalDateTime::FromFields({.year = 2024, .month = 3, .day = 7, .hour = 9});
}

}  // namespace

void AssembledGame::SetUp() {
    std::random_device seed;
    // The test tree's own folder when the test runner names one.
    const char* tmp = std::getenv("TEST_TMPDIR");
    // An empty TEST_TMPDIR counts as unset. The two random numbers keep tests that run at the same
    // time out of each other's stores.
    dataDir_ = (tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path()) /
               ("qv_assembled_" + std::to_string(seed()) + "_" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir_);
    auto loaded = LoadShippedLevels();
    // A fatal failure in SetUp makes gtest skip the test body, so tests can use levels without a
    // null check.
    ASSERT_TRUE(loaded) << loaded.error();
    levels = loaded.value();
    // Pictures by name, as the window's art would give them; every name asked for is kept, so a
    // test can tell the names the art does not paint.
    auto requested = requested_;
    // The provider holds the bare address of this fixture's map, so TearDown has to remove the
    // provider before the fixture goes.
    auto* sprites = &sprites_;
    SetSpriteProvider([requested, sprites](const std::string& name) {
        requested->insert(name);
        // A new name gets an empty entry here, filled just below through the reference; asking
        // again for that name returns the same sprite.
        SpritePtr& s = (*sprites)[name];
        if (!s) {
            auto made = std::make_shared<Sprite>();
            made->name = name;
            made->width = made->height = 64;
            s = made;
        }
        return s;
    });
}

// Takes things down in the reverse order of their building, since the assembly works on the
// runtime and the sound manager plays into audio_ until the runtime is gone. The folder goes last,
// and the error_code keeps a failed removal from throwing.
void AssembledGame::TearDown() {
    assembly_.reset();
    rt_.reset();
    audio_.reset();
    sounds_.reset();
    SetSpriteProvider(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

// The comparison is strict, so the default of 0 passes over levels whose time limit is 0. Indexes
// count from 0 and level numbers from 1, hence i + 1. When nothing fits, the test is marked failed
// but runs on with level 1.
int AssembledGame::FirstTimedLevel(int minSeconds) const {
    for (int i = 0; i < levels->LevelCount(); ++i) {
        if (levels->GetLevelConstructSet(i)->LevelMission().TimeConstrain() > minSeconds) return i + 1;
    }
    ADD_FAILURE() << "no level against the clock longer than " << minSeconds << " s";
    return 1;
}

// Ranks levels by the highest row index among their cells; a level without cells counts as 0. With
// last rows 8, 12, 10, 8, a lastRow of 10 and a count of 2, level 2 drops out and the result is 3,
// 1. The stable sort keeps equal levels in number order. The list is shorter than count when too
// few levels fit.
std::vector<int> AssembledGame::TallestLevels(int count, int lastRow) const {
    std::vector<std::pair<int, int>> rows;  // (rows of bubbles, number)
    for (int i = 0; i < levels->LevelCount(); ++i) {
        int last = 0;
        for (const GCellObects& c : levels->GetLevelConstructSet(i)->cells) last = std::max(last, c.row);
        if (last <= lastRow) rows.push_back({last, i + 1});
    }
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<int> out;
    for (int k = 0; k < count && k < static_cast<int>(rows.size()); ++k) out.push_back(rows[k].second);
    return out;
}

void AssembledGame::SetPref(const std::string& key, int value) {
    ASSERT_FALSE(rt_) << "the profile is set before the game starts";
    intPrefs_[key] = value;
}

void AssembledGame::SetPref(const std::string& key, const std::string& value) {
    ASSERT_FALSE(rt_) << "the profile is set before the game starts";
    textPrefs_[key] = value;
}

// Levels are stored from 0: PassLevels(12, 2) writes 11 as the top passed level and two stars for
// each of the levels 0 to 11.
void AssembledGame::PassLevels(int count, int stars) {
    SetPref(ProfileKeys::kTopPassedLevel, count - 1);
    for (int i = 0; i < count; ++i) SetPref(ProfileKeys::LevelStars(i), stars);
}

// Expects no assembly from an earlier start, so a Restart comes between two calls. The random
// seed, clock and store are set before the assembly is built, so whatever reads them while it is
// built or the scene loads finds the test's values.
void AssembledGame::StartAt(int scene) {
    // What a program start counts from (the interstitial's scene starts).
    ShowInterstitialAd::ResetLoadsCounters();
    rt_ = std::make_unique<Runtime>();
    rt_->Rng().Seed(1234);
    rt_->Clock().Set(TestMorning());
    rt_->SetPrefs(OpenPrefsStore(dataDir_.string()));
    // Written before the test's own preferences, so a SetPref on one of these keys wins.
    if (!tutorialCards_)
        for (const TutorialTopic& t : TutorialTopics()) rt_->Prefs().SetInt("tutorial_seen_" + t.id, 1);
    // These go on top of what the folder already holds. After Restart(true) the maps are empty, so
    // the saved progress stands unless the test sets something new.
    for (const auto& [key, value] : intPrefs_) rt_->Prefs().SetInt(key, value);
    for (const auto& [key, value] : textPrefs_) rt_->Prefs().SetString(key, value);
    if (!sounds_) sounds_ = std::make_unique<SoundLibrary>();
    audio_ = std::make_unique<hudtest::RecordingAudio>();
    GameAssemblyOptions options;
    options.dataDir = dataDir_.string();
    options.sounds = sounds_.get();
    options.services = services;
    // The analytics go to their file in the data folder, as in the game; tests record them.
    assembly_ = std::make_unique<GameAssembly>(*rt_, levels, options);
    rt_->LoadSceneNow(scene);
    Frames(3);
}

// The runtime, and with it the store, is gone before the folder is deleted. The names of requested
// pictures, openedByThemselves, frameTime and services are kept, so a test can gather pictures
// over several starts.
void AssembledGame::Restart(bool keepSaves) {
    assembly_.reset();
    rt_.reset();
    audio_.reset();
    intPrefs_.clear();
    textPrefs_.clear();
    tutorialCards_ = false;
    if (keepSaves) return;
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
    std::filesystem::create_directories(dataDir_);
}

// Each round waits up to 12 game seconds for a window that answers Enter, and the first round
// without one ends the loop. With two windows the third round runs out, so the game has run at
// least those 12 seconds longer when this returns.
void AssembledGame::OpenMap() {
    StartAt(SceneIndex::Map);
    // What comes up by itself (the daily reward, a full chest) takes its main choice, one by one.
    for (int i = 0; i < 10; ++i) {
        // A chest beneath another waits until that one's rewards have flown to their shelves.
        if (!RunUntil([&] { return ShortcutReady(*rt_, Key::Enter) && ModalUp(); }, 12.0f)) break;
        // The name is read before Enter, which may take the window away.
        openedByThemselves.push_back(TopModalLayer(*rt_)->gameObject().Name());
        Press(Key::Enter);
        Seconds(0.5f);
    }
    ASSERT_TRUE(RunUntilNoWindow());
}

// Unlike OpenMap, this leaves alone the windows that open by themselves on the map.
void AssembledGame::StartOnMap() {
    StartAt(SceneIndex::Start);
    Click("PlayButton");
    ASSERT_TRUE(RunUntilScene(SceneIndex::Map));
}

void AssembledGame::Frames(int count) {
    for (int i = 0; i < count; ++i) rt_->Step(frameTime);
}

// Rounds up to whole frames: half a second at 35 frames a second is 17.5 frames, so 18 are run.
void AssembledGame::Seconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += frameTime) rt_->Step(frameTime);
}

// The condition is checked before each step, so one that already holds costs no frames, and once
// more after the last step.
bool AssembledGame::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (float t = 0.0f; t < maxSeconds; t += frameTime) {
        if (condition()) return true;
        rt_->Step(frameTime);
    }
    return condition();
}

// Counts closing popups too, which Window and TopWindow pass over, so a null TopWindow does not
// mean that this would return at once.
bool AssembledGame::RunUntilNoWindow(float maxSeconds) {
    return RunUntil([&] { return !ModalUp() && rt_->FindObjectsOfType<PopUpsController>().empty(); },
                    maxSeconds);
}

// Only the wait for the scene decides the result; the wait for the loading window is not checked.
bool AssembledGame::RunUntilScene(int buildIndex, float maxSeconds) {
    if (!RunUntil([&] { return Scene() == buildIndex; }, maxSeconds)) return false;
    // The loading window closes over the new scene; what the scene opens by itself follows.
    RunUntil([&] { return !Shows("LoadingWindow"); }, 5.0f);
    Frames(5);
    return true;
}

void AssembledGame::SetPointer(bool down, Vector2 screen) {
    rt_->GetInput().SetPointer(down, screen);
}

// Each state gets a frame of its own, so the game sees the key go down and come up, and a second
// Press of the same key counts as a new one.
void AssembledGame::Press(Key key) {
    rt_->GetInput().SetKey(key, true);
    Frames(1);
    rt_->GetInput().SetKey(key, false);
    Frames(1);
}

// A missing object ends the click, while a covered one marks the test failed and is still pressed
// at that point.
void AssembledGame::Click(const std::string& name) {
    GameObject* target = Find(name);
    ASSERT_NE(target, nullptr) << "nothing active is named " << name;
    // A player can press only what nothing covers; ClickAt presses a point whatever lies there.
    EXPECT_TRUE(Reachable(name)) << name << " is covered where the pointer presses it";
    ClickAt(ScreenPointOf(name));
}

// The first frame moves the lifted pointer there, so the press starts at the new place and not as
// a jump from the old one.
void AssembledGame::ClickAt(Vector2 screen) {
    SetPointer(false, screen);
    Frames(1);
    SetPointer(true, screen);
    Frames(1);
    SetPointer(false, screen);
    Frames(1);
}

// Takes frames + 2 frames in all. With 10 frames, step 5 holds the pointer halfway and step 10 at
// the end point, where it is then lifted.
void AssembledGame::Drag(Vector2 from, Vector2 to, int frames) {
    SetPointer(true, from);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(frames);
        SetPointer(true, from + (to - from) * k);
        Frames(1);
    }
    SetPointer(false, to);
    Frames(1);
}

// Checks nothing itself; the caller compares the game before and after.
void AssembledGame::TryToShoot() {
    Press(Key::Space);
    rt_->GetInput().SetKey(Key::Left, true);
    Seconds(0.3f);
    rt_->GetInput().SetKey(Key::Left, false);
    Press(Key::Space);
    Drag({270, 300}, {250, 700});
}

void AssembledGame::Type(const std::string& text) {
    rt_->GetInput().AddText(text);
    Frames(1);
}

// Does nothing when no advertisement is up at the moment of the call; it does not wait for one to
// appear.
void AssembledGame::CloseAdvertisement() {
    for (const char* ad : {"LocalAdInterstitial", "LocalAdVideo"}) {
        if (!Shows(ad)) continue;
        const std::string close = std::string(ad) + "/CloseButton";
        ASSERT_TRUE(RunUntil([&] { return Shows(close); }, 30.0f)) << ad << " never offers its close button";
        Click(close);
        ASSERT_TRUE(RunUntil([&] { return !Shows(ad); }, 2.0f));
    }
}

void AssembledGame::Scroll(Vector2 at, float delta) {
    SetPointer(false, at);
    rt_->GetInput().AddScroll(delta);
    Frames(1);
}

namespace {

// An object marked for destruction counts as gone even while it is still in the tree.
bool Live(const GameObject* go) {
    return go && go->ActiveInHierarchy() && !go->IsDestroying();
}

// Searches depth first and returns the first match, skipping whole branches that are inactive. The
// parent itself is not compared.
GameObject* FindBelow(GameObject& parent, const std::string& name) {
    for (const auto& child : parent.Children()) {
        if (!Live(child.get())) continue;
        if (child->Name() == name) return child.get();
        if (GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// For "MissionWindow/PlayButton" the first pass takes the 13 characters before the slash and
// searches from the roots; the second starts at 14 and searches below that window. The first match
// for a part is final: if the next part is not below it, the result is null even when another
// object has the same name.
GameObject* AssembledGame::Find(const std::string& path) const {
    // "Window/Button": the first part anywhere, each further part somewhere below the one before.
    std::size_t start = 0;
    GameObject* found = nullptr;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!found) {
            for (const auto& root : rt_->Roots()) {
                if (!Live(root.get())) continue;
                found = root->Name() == part ? root.get() : FindBelow(*root, part);
                if (found) break;
            }
        } else {
            found = FindBelow(*found, part);
        }
        if (!found) return nullptr;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return found;
}

// Interface elements give the centre of their rectangle, other objects their position through the
// main camera. A missing object gives a default point, so check Find first where that matters.
Vector2 AssembledGame::ScreenPointOf(const std::string& name) const {
    GameObject* go = Find(name);
    if (!go) return {};
    if (auto* rect = go->GetComponent<RectTransform>()) return rect->ScreenRect().Center();
    const Camera* cam = Camera::Main();
    return cam ? cam->WorldToScreenPoint(go->Position()).XY() : Vector2{};
}

namespace {

// Climbs from the object hit to its parents, so a label inside a button counts as the button. Only
// the interface is tested, so a point with no interface element under it gives false.
bool HitsWithin(Runtime& rt, const GameObject& go, Vector2 at) {
    auto hit = RaycastUI(rt, at);
    if (!hit || !hit->gameObject) return false;
    for (GameObject* g = hit->gameObject.Get(); g; g = g->Parent()) {
        if (g == &go) return true;
    }
    return false;
}

}  // namespace

bool AssembledGame::Reachable(const std::string& name) const {
    GameObject* go = Find(name);
    return go && HitsWithin(*rt_, *go, ScreenPointOf(name));
}

// An element at (100, 50) sized 200 by 80 is tested at (200, 90), (150, 70), (250, 70), (150, 110)
// and (250, 110). Without a rectangle only the single point of Reachable is tested.
bool AssembledGame::WhollyReachable(const std::string& name) const {
    GameObject* go = Find(name);
    auto* rect = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rect) return Reachable(name);
    const Rect r = rect->ScreenRect();
    for (Vector2 share :
         {Vector2{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
        if (!HitsWithin(*rt_, *go, {r.x + r.width * share.x, r.y + r.height * share.y})) return false;
    }
    return true;
}

// Matches the popup's description, not its object name: "mission" here, "MissionWindow" in Find.
PopUpsController* AssembledGame::Window(const std::string& description) const {
    for (PopUpsController* w : rt_->FindObjectsOfType<PopUpsController>()) {
        if (w->description == description && !w->IsClosing() && !w->gameObject().IsDestroying()) return w;
    }
    return nullptr;
}

// The last match wins, so this relies on the runtime listing older popups first.
PopUpsController* AssembledGame::TopWindow() const {
    PopUpsController* top = nullptr;
    for (PopUpsController* w : rt_->FindObjectsOfType<PopUpsController>()) {
        if (!w->IsClosing() && !w->gameObject().IsDestroying()) top = w;
    }
    return top;
}

// A missing object and one without active text both give an empty string.
std::string AssembledGame::TextsOf(const std::string& name) const {
    GameObject* go = Find(name);
    if (!go) return {};
    std::string out;
    for (UIText* t : go->GetComponentsInChildren<UIText>()) {
        if (!t->IsActiveAndEnabled()) continue;
        if (!out.empty()) out += " | ";
        out += t->text;
    }
    return out;
}

bool AssembledGame::ModalUp() const {
    return ModalLayerUp(*rt_);
}

int AssembledGame::Pref(const std::string& key, int fallback) const {
    return rt_->Prefs().GetInt(key, fallback);
}

std::string AssembledGame::PrefText(const std::string& key) const {
    return rt_->Prefs().GetString(key, "");
}

std::vector<std::string> AssembledGame::AnalyticsEvents() const {
    std::vector<std::string> names;
    std::ifstream in(dataDir_ / kAnalyticsFileName);
    std::string line;
    while (std::getline(in, line)) {
        // Parsing without exceptions turns a broken or half-written line into a value that is not
        // an object, and the next check skips it.
        auto doc = nlohmann::json::parse(line, nullptr, false);
        if (doc.is_object() && doc.contains("name")) names.push_back(doc["name"].get<std::string>());
    }
    return names;
}

std::set<std::string> AssembledGame::UnknownSprites() const {
    SpriteLibrary art;
    std::set<std::string> unknown;
    for (const std::string& name : *requested_) {
        if (!art.IsKnown(name)) unknown.insert(name);
    }
    return unknown;
}

}  // namespace qv::assembled
