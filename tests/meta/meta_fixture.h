#pragma once
// A runtime on a manual wall clock with an in-memory store, a loaded profile on demand, and a
// recorder of analytics events, for the meta-game tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levelplay/board/game_events.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "platform/runtime.h"
#include "progression/analytics_log.h"
#include "progression/profile/match_player.h"
#include "shooting/boosters/booster.h"

namespace qv::meta_testing {

inline constexpr double kHour = 3600.0;

inline LocalDateTime At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return LocalDateTime::FromFields({year, month, day, hour, minute, second, 0});
}

struct RecordingAnalytics final : IAnalyticsLog {
    std::vector<std::string> names;
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        std::string line = name;
        for (const auto& [k, v] : parameters) line += " " + k + "=" + v;
        names.push_back(line);
    }
};

// A saving profile over a catalog of empty levels, started.
inline MatchPlayer& AddLoadedProfile(Runtime& rt, int levels = 3) {
    auto catalog = std::make_shared<GameConstructSet>();
    catalog->levelSets = std::make_shared<GameConstructSet::LevelList>();
    for (int i = 0; i < levels; ++i) catalog->levelSets->push_back(std::make_shared<LevelConstructSet>());
    catalog->gOSet = std::make_shared<GameObjectsSet>();
    auto* p = rt.CreateObject("profile").AddComponent<MatchPlayer>();
    p->gcSet = catalog;
    p->saveData = true;
    rt.Step(0.0f);
    return *p;
}

class MetaTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 35.0f;

    void SetUp() override {
        rt.Clock().Set(At(2026, 5, 4, 9));
        MatchPlayer::CurrentLevel() = 0;
        GameEvents::ClearAll();
        Booster::ClearAll();
    }
    void TearDown() override {
        GameEvents::ClearAll();
        MatchPlayer::CurrentLevel() = 0;
    }

    PrefsStore& Prefs() { return rt.Prefs(); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }
    void Seconds(float s) { Frame(static_cast<int>(s / kFrame + 0.5f)); }
    // The program runs for that long, a frame every `every` seconds of wall clock (a frame's own
    // step is capped by the runtime, so the clock is moved ahead of it).
    void Run(double seconds, double every = 60.0) {
        for (double t = 0; t < seconds; t += every) {
            rt.Clock().Advance(every);
            Frame();
        }
    }
    // Moves the wall clock without a frame: the program is closed meanwhile.
    void Closed(double seconds) { rt.Clock().Advance(seconds); }

    MatchPlayer& MakeProfile() { return AddLoadedProfile(rt); }

    Runtime rt;
    RecordingAnalytics analytics;
};

}  // namespace qv::meta_testing
