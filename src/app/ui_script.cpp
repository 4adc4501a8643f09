/*
 * Turns a JSON script into a list of UiAction values and plays that list against a running game,
 * one small step for each frame. Parsing is driven by the table kForms, which ties an action's
 * name to its kind and to the shape of its argument, and the first fault ends the parse with a
 * message. UiScriptDriver::Feed must be called before each frame: it first releases what the last
 * step pressed, then sits out a running wait, then polls the condition of the action at next_, and
 * only then starts that action. Input goes to the sinks where they are set and otherwise straight
 * to the runtime's Input.
 */
#include "app/ui_script.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/sim/sim_driver.h"
#include "levelplay/data/level_loader.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/rect_transform.h"
#include "presentation/shell/scene_loader.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "scenes/game_scenes.h"

namespace qv {

namespace {

using nlohmann::json;
using Result = LoadResult<std::vector<UiAction>>;

// Both limits are also written out as text in the error messages ("more than 10000 actions",
// "seconds from 0 to 3600"), so a change here needs the same change there.
constexpr std::size_t kMaxActions = 10000;
constexpr double kMaxWaitSeconds = 3600.0;

// Both ends, 0 and 1, are accepted. `out` is written before the range is checked, so it holds a
// usable value only when the result is true.
bool Share(const json& v, double& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return std::isfinite(out) && out >= 0.0 && out <= 1.0;
}

}  // namespace

namespace {

// What follows an action's name in the script.
enum class Argument { Seconds, KeyName, Share, FileName, ObjectName, SceneName, LevelState, True };

// One row of the action table; Argument picks the check that ReadArgument runs and the UiAction
// field it fills.
struct ActionForm {
    const char* name;
    UiAction::Kind kind;
    Argument argument;
};

// The parser, the reports and the list of names in the "unknown action" message all read this
// table. A new waiting action also needs a case in Ready, whose default answers true at once; a
// new action that does not wait must be added to the exclusions in Feed.
constexpr ActionForm kForms[] = {
    {"wait", UiAction::Kind::Wait, Argument::Seconds},
    {"key", UiAction::Kind::Key, Argument::KeyName},
    {"waitKey", UiAction::Kind::WaitKey, Argument::KeyName},
    {"press", UiAction::Kind::Press, Argument::KeyName},
    {"waitObject", UiAction::Kind::WaitObject, Argument::ObjectName},
    {"waitGone", UiAction::Kind::WaitGone, Argument::ObjectName},
    {"pressWhile", UiAction::Kind::PressWhile, Argument::ObjectName},
    {"waitStill", UiAction::Kind::WaitStill, Argument::ObjectName},
    {"waitScene", UiAction::Kind::WaitScene, Argument::SceneName},
    {"waitLevel", UiAction::Kind::WaitLevel, Argument::LevelState},
    {"waitResize", UiAction::Kind::WaitResize, Argument::True},
    {"click", UiAction::Kind::Click, Argument::Share},
    {"screenshot", UiAction::Kind::Screenshot, Argument::FileName},
    {"quit", UiAction::Kind::Quit, Argument::True},
};

// The match is exact, upper and lower case included. The pointer leads into the constant table, so
// it stays valid as long as the program runs.
const ActionForm* FormNamed(const std::string& name) {
    for (const ActionForm& f : kForms)
        if (name == f.name) return &f;
    return nullptr;
}

const char* NameOf(UiAction::Kind kind) {
    for (const ActionForm& f : kForms)
        if (f.kind == kind) return f.name;
    return "?";
}

std::string ActionList() {
    std::string list;
    for (const ActionForm& f : kForms) list += std::string(list.empty() ? "" : ", ") + f.name;
    return list;
}

// Reads the action's argument into `action`; returns the fault, or "" when it is sound.
std::string ReadArgument(Argument argument, const json& v, UiAction& action) {
    switch (argument) {
        case Argument::Seconds:
            // The type test has to come first, because the JSON library throws when a value that
            // is not a number is read as one. The tests after it rely on that, here and in the
            // cases below.
            if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 ||
                v.get<double>() > kMaxWaitSeconds)
                return "expected seconds from 0 to 3600";
            action.seconds = static_cast<float>(v.get<double>());
            return "";
        case Argument::KeyName: {
            // A value that is not a string becomes Key::Count, the same result the next test
            // rejects for an unknown name, so both faults share one message.
            const Key k = v.is_string() ? KeyFromName(v.get<std::string>()) : Key::Count;
            if (k == Key::Count)
                return "expected a key: Enter, Escape, Space, Left, Right, Up, Down, Tab, Shift, Ctrl, Alt, "
                       "Backspace, F11, a letter A to Z or a digit 0 to 9";
            action.key = k;
            return "";
        }
        case Argument::Share: {
            double x = 0, y = 0;
            // The size is tested before v[0] and v[1] are touched, since indexing a constant JSON
            // array past its end is undefined.
            if (!v.is_array() || v.size() != 2 || !Share(v[0], x) || !Share(v[1], y))
                return "expected [x, y], each a share of the screen from 0 to 1";
            action.share = {static_cast<float>(x), static_cast<float>(y)};
            return "";
        }
        case Argument::FileName:
        case Argument::ObjectName:
        case Argument::SceneName:
            // Only an empty or non-string name is refused here; whether such an object or scene
            // exists is not known yet. A misspelt name in waitObject therefore shows up as a
            // time-out during play, while in waitGone it counts as gone at once.
            if (!v.is_string() || v.get<std::string>().empty())
                return argument == Argument::FileName    ? "expected a file name"
                       : argument == Argument::SceneName ? "expected a scene name"
                                                         : "expected an object name";
            action.path = v.get<std::string>();
            return "";
        case Argument::LevelState:
            if (!v.is_string() || (v.get<std::string>() != "ready" && v.get<std::string>() != "played"))
                return "expected \"ready\" or \"played\"";
            action.path = v.get<std::string>();
            return "";
        case Argument::True:
            // The value carries no information, so `false` is refused instead of being read as
            // "skip this action".
            if (!v.is_boolean() || !v.get<bool>()) return "expected true";
            return "";
    }
    return "";
}

}  // namespace

Result ParseUiScript(const std::string& text, const std::string& fileName) {
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // the next line tests.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Result::Fail(fileName + ": not valid JSON");
    if (!doc.is_array()) return Result::Fail(fileName + ": expected an array of actions");
    if (doc.size() > kMaxActions) return Result::Fail(fileName + ": more than 10000 actions");
    std::vector<UiAction> out;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const json& a = doc[i];
        // Builds messages with the zero-based index of the action: a bad third action in a.json
        // gives "a.json: [2].wait: expected seconds from 0 to 3600". The key is left out when the
        // entry has no single key to name.
        auto fail = [&](const std::string& key, const std::string& fault) {
            return Result::Fail(fileName + ": [" + std::to_string(i) + "]" + (key.empty() ? "" : "." + key) +
                                ": " + fault);
        };
        // Exactly one key is what makes a.begin() below valid and the choice of action
        // unambiguous.
        if (!a.is_object() || a.size() != 1)
            return fail("", "expected an object with exactly one action key");
        const std::string key = a.begin().key();
        const ActionForm* form = FormNamed(key);
        if (!form) return fail(key, "unknown action (" + ActionList() + ")");
        UiAction action;
        action.kind = form->kind;
        if (std::string fault = ReadArgument(form->argument, a.begin().value(), action); !fault.empty())
            return fail(key, fault);
        out.push_back(std::move(action));
    }
    return Result::Ok(std::move(out));
}

Result LoadUiScriptFile(const std::string& path) {
    // The same guards as the level files: plain files only, of a bounded size.
    auto text = ReadTextFile(path);
    if (!text) return Result::Fail(text.error());
    return ParseUiScript(text.value(), path);
}

UiScriptDriver::UiScriptDriver(Runtime& rt, std::vector<UiAction> actions, Sinks sinks)
    : rt_(rt), actions_(std::move(actions)), sinks_(std::move(sinks)) {}

std::string UiScriptDriver::Position() const {
    // next_ moves on when an action starts, not when its effect is over, so this names the action
    // still to be started or being waited for.
    if (next_ >= actions_.size()) return "the end";
    const UiAction& a = actions_[next_];
    std::string at = "[" + std::to_string(next_) + "] " + NameOf(a.kind);
    return a.path.empty() ? at : at + " \"" + a.path + "\"";
}

bool UiScriptDriver::PlayedThrough(const char* program) const {
    // An unfinished script is reported ahead of a failed one. A script ending in "quit" counts as
    // finished, because Feed advances next_ before it asks the game to stop.
    if (!Finished()) {
        std::fprintf(stderr, "%s: the ui script was still at %s when the game stopped\n", program,
                     Position().c_str());
        return false;
    }
    if (failed_) std::fprintf(stderr, "%s: the ui script failed (see the warnings above)\n", program);
    return !failed_;
}

std::vector<float> UiScriptDriver::StillnessOf(const GameObject& root) const {
    // Where everything below the object is, how large, and whether it is shown; a turn is left out
    // (a picture swaying in place does not stop a window from being still).
    std::vector<float> picture;
    // An explicit stack replaces recursion. The visiting order is the same from frame to frame
    // while the tree is unchanged, which lets two pictures be compared value by value.
    std::vector<const GameObject*> open{&root};
    while (!open.empty()) {
        const GameObject* go = open.back();
        open.pop_back();
        const bool shown = go->ActiveInHierarchy();
        picture.push_back(shown ? 1.0f : 0.0f);
        // A hidden object adds a single 0 and its subtree is skipped, so movement below it does
        // not count; once it appears the picture gets longer and no longer matches.
        if (!shown) continue;
        const Vector3 at = go->Position(), scale = go->LossyScale();
        picture.insert(picture.end(), {at.x, at.y, at.z, scale.x, scale.y});
        if (const RectTransform* rect = go->GetComponent<RectTransform>())
            picture.insert(picture.end(), {rect->anchoredPosition.x, rect->anchoredPosition.y,
                                           rect->sizeDelta.x, rect->sizeDelta.y});
        for (const auto& child : go->Children()) open.push_back(child.get());
    }
    return picture;
}

// Called at most once in each Feed. That matters for WaitStill, which counts calls as frames and
// changes stillFrames_ and lastStillness_ as it goes.
bool UiScriptDriver::Ready(const UiAction& a) {
    switch (a.kind) {
        case UiAction::Kind::WaitKey:
        case UiAction::Kind::Press:
            return ShortcutReady(rt_, a.key);
        case UiAction::Kind::WaitObject:
            return rt_.Find(a.path) != nullptr;
        case UiAction::Kind::WaitGone:
        // PressWhile is done under the same condition as WaitGone; the presses in between are made
        // by Feed.
        case UiAction::Kind::PressWhile:
            return rt_.Find(a.path) == nullptr;
        case UiAction::Kind::WaitStill: {
            const GameObject* go = rt_.Find(a.path);
            if (!go) {
                stillFrames_ = 0;
                lastStillness_.clear();
                return false;
            }
            std::vector<float> now = StillnessOf(*go);
            // The comparison is exact, with no tolerance. The first picture is compared with an
            // empty one and gives 0, then three unchanged frames give 1, 2 and 3, so the object is
            // still on the fourth call at the earliest. Any change starts the count again.
            stillFrames_ = now == lastStillness_ ? stillFrames_ + 1 : 0;
            lastStillness_ = std::move(now);
            return stillFrames_ >= kStillFrames;
        }
        case UiAction::Kind::WaitScene: {
            // The scene's name alone is not enough, as a change may be pending or the loader still
            // busy. A scene without a SceneLoader counts as not busy.
            const SceneLoader* loader = rt_.Find<SceneLoader>();
            return rt_.ActiveSceneName() == a.path && !rt_.SceneChangePending() &&
                   !(loader && loader->Busy());
        }
        case UiAction::Kind::WaitLevel: {
            const LevelScene* level = ActiveLevelScene();
            if (!level) return false;
            if (a.path == "ready") return LevelReadyToShoot(*level) && !ModalLayerUp(rt_);
            // Without the levelScriptPlayed sink this is never true, and the action runs into its
            // time-out.
            return sinks_.levelScriptPlayed && sinks_.levelScriptPlayed() && LevelAtRest(*level);
        }
        case UiAction::Kind::WaitResize: {
            const Screen& screen = rt_.GetScreen();
            // The comparison is with the size at the latest key or click, not at the start of the
            // wait, so a resize that happened during earlier waits still counts.
            return Vector2{static_cast<float>(screen.width), static_cast<float>(screen.height)} !=
                   sizeAtInput_;
        }
        default:
            return true;
    }
}

void UiScriptDriver::SendKey(Key key) {
    const Screen& screen = rt_.GetScreen();
    // Noted before the key goes out, so that a resize the key sets off at once still differs from
    // it.
    sizeAtInput_ = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    if (sinks_.key)
        sinks_.key(key, true);
    else
        rt_.GetInput().SetKey(key, true);
    // Kept so that the next Feed can release the same key.
    heldKey_ = key;
    keyHeld_ = true;
}

bool UiScriptDriver::Feed() {
    // A key or a press lasts one frame, so the game sees it go down and come up.
    if (keyHeld_) {
        // The release takes a whole call and goes the same way as the press. Two presses of one
        // key in a row are thus separated by a frame with the key up.
        if (sinks_.key)
            sinks_.key(heldKey_, false);
        else
            rt_.GetInput().SetKey(heldKey_, false);
        keyHeld_ = false;
        return true;
    }
    if (pointerHeld_) {
        if (sinks_.pointer)
            sinks_.pointer(false, pointerAt_);
        else
            rt_.GetInput().SetPointer(false, pointerAt_);
        pointerHeld_ = false;
        return true;
    }
    const double now = rt_.GetTime().unscaledTime;
    // A negative value means no wait is running. After "wait": 0 the next call finds the time
    // already reached and goes straight on to the following action.
    if (waitUntil_ >= 0.0) {
        if (now < waitUntil_) return true;
        waitUntil_ = -1.0;
    }
    // Reached only with no key or pointer held and no wait running, so false also means that the
    // last action's input has been released.
    if (next_ >= actions_.size()) return false;
    const UiAction& a = actions_[next_];
    // Listed by exclusion: a kind not named here is polled through Ready before it is carried out.
    const bool waits = a.kind != UiAction::Kind::Wait && a.kind != UiAction::Kind::Key &&
                       a.kind != UiAction::Kind::Click && a.kind != UiAction::Kind::Screenshot &&
                       a.kind != UiAction::Kind::Quit;
    if (waits) {
        // The first poll of this action starts its clock and drops the picture left by an earlier
        // waitStill, which might otherwise count towards stillness.
        if (waitReadySince_ < 0.0) {
            waitReadySince_ = now;
            stillFrames_ = 0;
            lastStillness_.clear();
        }
        if (!Ready(a)) {
            // Enter is pressed in this call and released in the next, while next_ stays put, so
            // the condition is tested again after the release.
            if (a.kind == UiAction::Kind::PressWhile && ShortcutReady(rt_, Key::Enter)) {
                SendKey(Key::Enter);
                return true;
            }
            // An action first polled at 12.0 seconds is given up at the first call at or after
            // 72.0. It then falls through to the code below, so a timed-out "press" still sends
            // its key.
            if (now - waitReadySince_ < kWaitReadySeconds) return true;
            failed_ = true;
            Log::Warn("ui script: ", Position(), " never became ready; going on");
        }
        waitReadySince_ = -1.0;
    }
    // Advanced only after the warning above, which needs Position() to name the action that timed
    // out.
    ++next_;
    const Screen& screen = rt_.GetScreen();
    switch (a.kind) {
        case UiAction::Kind::Wait:
            waitUntil_ = now + a.seconds;
            break;
        case UiAction::Kind::Press:
        case UiAction::Kind::Key:
            SendKey(a.key);
            break;
        case UiAction::Kind::Click: {
            // A share of [0.25, 0.25] on an 800 by 600 screen becomes the point (200, 450). The
            // point is kept in pointerAt_ because the release in the next call happens at the same
            // place.
            sizeAtInput_ = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
            // Screen pixels count from the bottom-left corner.
            pointerAt_ = {a.share.x * static_cast<float>(screen.width),
                          (1.0f - a.share.y) * static_cast<float>(screen.height)};
            if (sinks_.pointer)
                sinks_.pointer(true, pointerAt_);
            else
                rt_.GetInput().SetPointer(true, pointerAt_);
            pointerHeld_ = true;
            break;
        }
        case UiAction::Kind::Quit:
            rt_.RequestQuit();
            break;
        case UiAction::Kind::Screenshot:
            // A failed save marks the run as failed but does not stop the script; with no sink set
            // the action is passed over.
            if (sinks_.screenshot && !sinks_.screenshot(a.path)) failed_ = true;
            break;
        default:
            break;
    }
    return true;
}

}  // namespace qv
