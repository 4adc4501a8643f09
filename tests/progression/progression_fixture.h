#pragma once
// A runtime with in-memory prefs and a manual wall clock, plus a tiny level list, for the
// progression tests.

#include <gtest/gtest.h>

#include <memory>

#include "levelplay/data/game_construct_set.h"
#include "platform/runtime.h"
#include "progression/profile/match_player.h"

namespace qv::testing {

inline LocalDateTime At(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
    return LocalDateTime::FromFields({year, month, day, hour, minute, second, ms});
}

inline std::shared_ptr<GameConstructSet> MakeCatalog(int levelCount = 3) {
    auto set = std::make_shared<GameConstructSet>();
    set->levelSets = std::make_shared<GameConstructSet::LevelList>();
    for (int i = 0; i < levelCount; ++i) set->levelSets->push_back(std::make_shared<LevelConstructSet>());
    set->gOSet = std::make_shared<GameObjectsSet>();
    return set;
}

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Clock().Set(kStart);
        MatchPlayer::CurrentLevel() = 0;
    }
    void TearDown() override { MatchPlayer::CurrentLevel() = 0; }

    // Moves the wall clock without running a frame.
    void Wait(double seconds) { rt.Clock().Advance(seconds); }
    PrefsStore& Prefs() { return rt.Prefs(); }

    // A profile as the game scenes configure it (saving on), already started.
    MatchPlayer& MakeProfile(bool saveData = true) {
        MatchPlayer& p = AddProfile(saveData);
        rt.Step(0.0f);
        return p;
    }
    MatchPlayer& AddProfile(bool saveData = true) {
        GameObject& g = rt.CreateObject("profile");
        auto* p = g.AddComponent<MatchPlayer>();
        p->gcSet = catalog;
        p->saveData = saveData;
        return *p;
    }

    const LocalDateTime kStart = At(2024, 3, 7, 14, 0, 0);
    Runtime rt;
    std::shared_ptr<GameConstructSet> catalog = MakeCatalog();
};

}  // namespace qv::testing
