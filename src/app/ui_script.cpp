#include "app/ui_script.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "levelplay/data/level_loader.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "presentation/ui/keyboard_shortcut.h"

namespace qv {

namespace {

using nlohmann::json;
using Result = LoadResult<std::vector<UiAction>>;

constexpr std::size_t kMaxActions = 10000;
constexpr double kMaxWaitSeconds = 3600.0;

const std::map<std::string, Key>& KeyNames() {
    static const std::map<std::string, Key> names = {
        {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"Space", Key::Space},
        {"Left", Key::Left},   {"Right", Key::Right},   {"Up", Key::Up},
        {"Down", Key::Down},   {"P", Key::P},           {"F11", Key::F11},
    };
    return names;
}

bool Share(const json& v, double& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return std::isfinite(out) && out >= 0.0 && out <= 1.0;
}

}  // namespace

Result ParseUiScript(const std::string& text, const std::string& fileName) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Result::Fail(fileName + ": not valid JSON");
    if (!doc.is_array()) return Result::Fail(fileName + ": expected an array of actions");
    if (doc.size() > kMaxActions) return Result::Fail(fileName + ": more than 10000 actions");
    std::vector<UiAction> out;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const json& a = doc[i];
        auto fail = [&](const std::string& key, const std::string& fault) {
            return Result::Fail(fileName + ": [" + std::to_string(i) + "]" + (key.empty() ? "" : "." + key) + ": " +
                                fault);
        };
        if (!a.is_object() || a.size() != 1) return fail("", "expected an object with exactly one action key");
        const std::string key = a.begin().key();
        const json& v = a.begin().value();
        UiAction action;
        if (key == "wait") {
            action.kind = UiAction::Kind::Wait;
            if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 ||
                v.get<double>() > kMaxWaitSeconds)
                return fail(key, "expected seconds from 0 to 3600");
            action.seconds = static_cast<float>(v.get<double>());
        } else if (key == "key" || key == "waitKey" || key == "press") {
            action.kind = key == "key" ? UiAction::Kind::Key
                          : key == "press" ? UiAction::Kind::Press
                                           : UiAction::Kind::WaitKey;
            auto it = v.is_string() ? KeyNames().find(v.get<std::string>()) : KeyNames().end();
            if (it == KeyNames().end())
                return fail(key, "expected one of Enter, Escape, Space, Left, Right, Up, Down, P");
            action.key = it->second;
        } else if (key == "click") {
            action.kind = UiAction::Kind::Click;
            double x = 0, y = 0;
            if (!v.is_array() || v.size() != 2 || !Share(v[0], x) || !Share(v[1], y))
                return fail(key, "expected [x, y], each a share of the screen from 0 to 1");
            action.share = {static_cast<float>(x), static_cast<float>(y)};
        } else if (key == "screenshot") {
            action.kind = UiAction::Kind::Screenshot;
            if (!v.is_string() || v.get<std::string>().empty()) return fail(key, "expected a file name");
            action.path = v.get<std::string>();
        } else if (key == "waitObject") {
            action.kind = UiAction::Kind::WaitObject;
            if (!v.is_string() || v.get<std::string>().empty()) return fail(key, "expected an object name");
            action.path = v.get<std::string>();
        } else if (key == "quit") {
            action.kind = UiAction::Kind::Quit;
            if (!v.is_boolean() || !v.get<bool>()) return fail(key, "expected true");
        } else {
            return fail(key, "unknown action (wait, key, waitKey, press, waitObject, click, screenshot, quit)");
        }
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

bool UiScriptDriver::Feed() {
    // A key or a press lasts one frame, so the game sees it go down and come up.
    if (keyHeld_) {
        if (sinks_.key) sinks_.key(heldKey_, false);
        else rt_.GetInput().SetKey(heldKey_, false);
        keyHeld_ = false;
        return true;
    }
    if (pointerHeld_) {
        if (sinks_.pointer) sinks_.pointer(false, pointerAt_);
        else rt_.GetInput().SetPointer(false, pointerAt_);
        pointerHeld_ = false;
        return true;
    }
    const double now = rt_.GetTime().unscaledTime;
    if (waitUntil_ >= 0.0) {
        if (now < waitUntil_) return true;
        waitUntil_ = -1.0;
    }
    if (next_ >= actions_.size()) return false;
    const UiAction& a = actions_[next_];
    const bool waitsForKey = a.kind == UiAction::Kind::WaitKey || a.kind == UiAction::Kind::Press;
    if (waitsForKey || a.kind == UiAction::Kind::WaitObject) {
        if (waitReadySince_ < 0.0) waitReadySince_ = now;
        GameObject* found = waitsForKey ? nullptr : rt_.Find(a.path);
        const bool ready = waitsForKey ? ShortcutReady(rt_, a.key) : found && found->ActiveInHierarchy();
        if (!ready) {
            if (now - waitReadySince_ < kWaitReadySeconds) return true;
            failed_ = true;
            Log::Warn("ui script: action ", next_, " never became ready; going on");
        }
        waitReadySince_ = -1.0;
    }
    ++next_;
    switch (a.kind) {
        case UiAction::Kind::WaitKey:
        case UiAction::Kind::WaitObject:
            break;
        case UiAction::Kind::Wait:
            waitUntil_ = now + a.seconds;
            break;
        case UiAction::Kind::Press:
        case UiAction::Kind::Key:
            if (sinks_.key) sinks_.key(a.key, true);
            else rt_.GetInput().SetKey(a.key, true);
            heldKey_ = a.key;
            keyHeld_ = true;
            break;
        case UiAction::Kind::Click: {
            const Screen& screen = rt_.GetScreen();
            // Screen pixels count from the bottom-left corner.
            pointerAt_ = {a.share.x * static_cast<float>(screen.width),
                          (1.0f - a.share.y) * static_cast<float>(screen.height)};
            if (sinks_.pointer) sinks_.pointer(true, pointerAt_);
            else rt_.GetInput().SetPointer(true, pointerAt_);
            pointerHeld_ = true;
            break;
        }
        case UiAction::Kind::Quit:
            rt_.RequestQuit();
            break;
        case UiAction::Kind::Screenshot:
            if (sinks_.screenshot && !sinks_.screenshot(a.path)) failed_ = true;
            break;
    }
    return true;
}

}  // namespace qv
