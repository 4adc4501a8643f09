/*
 * Tests the quest manager by raising game events, moving a manual wall clock, and reading back its
 * list, its counts and the stored preference values. Open builds a manager from group definitions
 * and steps one frame before a test looks at it. Close destroys the manager but leaves the runtime
 * and its preferences alone, so a second Open acts as a restart that reads what the first one
 * stored. Quests are picked out by group through their ids, because the tests do not assume which
 * quest of a group is listed.
 */
#include <algorithm>
#include <set>

#include "levelplay/board/game_events.h"
#include "meta_fixture.h"
#include "progression/quests/achievement.h"
#include "progression/quests/achievements_controller.h"
#include "progression/quests/authored_quests.h"
#include "progression/quests/days_row_achievement.h"
#include "progression/quests/event_achievements.h"

namespace qv {
namespace {

using meta_testing::MetaTest;

using meta_testing::kHour;

// Group g (0-based) holds quests 100g+1 .. 100g+3, each counting object 10+g up to 3.
std::vector<QuestGroupDefinition> Groups(int groupCount, int perGroup = 3) {
    std::vector<QuestGroupDefinition> groups;
    for (int g = 0; g < groupCount; ++g) {
        QuestGroupDefinition def{"G" + std::to_string(g), {}};
        // Ids keep their group only while perGroup stays below 100: group 1, quest 2 gets id 102
        // and counts object 11, but a hundredth quest of group 0 would get id 100 and read as
        // group 1.
        for (int q = 1; q <= perGroup; ++q)
            def.quests.push_back(
                {100 * g + q, QuestKind::CollectGridObject, 10 + g, 3, "", MetaReward::Of(10), {}});
        groups.push_back(def);
    }
    return groups;
}

class QuestsTest : public MetaTest {
protected:
    AchievementsController& Open(const std::vector<QuestGroupDefinition>& groups) {
        QuestManagerSettings s;
        s.analytics = &analytics;
        AchievementsController& m = BuildQuestManager(rt, groups, s);
        Frame();
        return m;
    }
    // Takes the manager's whole object with it, so the reference and the quest pointers from it
    // must not be used afterwards. Tests copy out ids first.
    void Close(AchievementsController& m) {
        rt.DestroyImmediate(&m.gameObject());
        Frame();
    }
    // Integer division undoes the numbering of Groups: 203 / 100 is 2, and ids 1 to 3 give group
    // 0.
    static int GroupOf(const Achievement* q) { return q->questId / 100; }
    // Gives the first listed quest of the group, or null if the list has none. Callers use the
    // result unchecked, so they must ask for a group they know to be listed.
    Achievement* InList(AchievementsController& m, int group) {
        for (Achievement* q : m.Achievements())
            if (GroupOf(q) == group) return q;
        return nullptr;
    }
    // Raises one event per unit, so Collect(10, 3) is three separate counts and not one count of
    // three.
    void Collect(int id, int times = 1) {
        for (int i = 0; i < times; ++i) GameEvents::Current().CollectGridObjectEvent(id);
    }
};

TEST_F(QuestsTest, FirstListTakesOneQuestOfEachGroupAndStartsThem) {
    AchievementsController& m = Open(Groups(5));
    ASSERT_EQ(m.Achievements().size(), 5u);
    std::set<int> groups;
    for (Achievement* q : m.Achievements()) {
        groups.insert(GroupOf(q));
        EXPECT_TRUE(q->IsStarted());
        EXPECT_EQ(Prefs().GetInt(q->SaveStartedKey()), 1);
    }
    EXPECT_EQ(groups.size(), 5u);
    // Counts over all fifteen quests, each flag adding 0 or 1, to show that the ten unlisted ones
    // were left unstarted.
    int started = 0;
    for (Achievement* q : m.AllQuests()) started += q->IsStarted();
    EXPECT_EQ(started, 5);
}

TEST_F(QuestsTest, KeysFollowTheQuestIdAndKind) {
    AchievementsController& m = Open(Groups(1, 1));
    Achievement* q = m.AllQuests().front();
    // The keys are spelled out because saved progress is found by them: id 1, the kind's name,
    // then object 10. The started key has no underscore before the id, and changing any of these
    // strings would orphan values already stored.
    EXPECT_EQ(q->SaveCountKey(), "achievement_count_1_gridobjectcollect_10");
    EXPECT_EQ(q->SaveRewardReceivedKey(), "achievement_received_1_gridobjectcollect_10");
    EXPECT_EQ(q->SaveStartedKey(), "achievement_started1_gridobjectcollect_10");
    // A quest that was never configured has id 0 and nothing after the last underscore.
    CollectGridObjectAchievement unset;
    EXPECT_EQ(unset.GetUniqueName(), "0_gridobjectcollect_");
}

TEST_F(QuestsTest, OnlyQuestsInPlayCountTheirOwnKind) {
    AchievementsController& m = Open(Groups(2));
    Achievement* playing = InList(m, 0);
    // All three quests of group 0 count object 10, but only the listed one is started, so its two
    // siblings must stay at 0.
    Collect(10, 2);
    Collect(11);  // another group's kind
    EXPECT_EQ(playing->CurrentCount(), 2);
    EXPECT_EQ(Prefs().GetInt(playing->SaveCountKey()), 2);
    for (Achievement* q : m.AllQuests())
        if (!q->IsStarted()) {
            EXPECT_EQ(q->CurrentCount(), 0);
        }
}

TEST_F(QuestsTest, CountAtTargetIsStillRaisedAndWritten) {
    AchievementsController& m = Open(Groups(1));
    Achievement* q = m.Achievements().front();
    Collect(10, 3);
    int raised = 0;
    q->ChangeCurrentCountEvent.Add([&](int current, int target) {
        ++raised;
        EXPECT_EQ(current, 3);
        EXPECT_EQ(target, 3);
    });
    // Zeroing the stored value behind the quest's back makes the next write visible: the count in
    // memory is still 3, and only a fresh write can bring the stored 3 back.
    Prefs().SetInt(q->SaveCountKey(), 0);
    Collect(10);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Prefs().GetInt(q->SaveCountKey()), 3);
}

TEST_F(QuestsTest, FinishedQuestRaisesTheBadgeStateAndTheClaimClearsIt) {
    AchievementsController& m = Open(Groups(1));
    std::vector<bool> states;
    m.HaveTargetAchievedEvent.Add([&](bool s) { states.push_back(s); });
    Collect(10, 3);
    EXPECT_TRUE(m.HaveTargetAchieved());
    m.Achievements().front()->OnGetRewardEvent();
    EXPECT_FALSE(m.HaveTargetAchieved());
    // Three collects and one claim give just two entries, so the event marks changes of the state
    // and not every count.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // The recorder joins the name and its parameters into one line, and this exact line must
    // appear twice by the end of the single claim.
    EXPECT_EQ(std::count(analytics.names.begin(), analytics.names.end(), "Quest_Claim type=QuestClaim"), 2);
}

TEST_F(QuestsTest, PeriodEndKeepsFinishedUnclaimedAndResetsTheRest) {
    // Group 0 finishes unclaimed, group 1 finishes and is claimed, group 2 is half done.
    AchievementsController& m = Open(Groups(3));
    Achievement* unclaimed = InList(m, 0);
    Achievement* claimed = InList(m, 1);
    Achievement* halfway = InList(m, 2);
    Collect(10, 3);
    Collect(11, 3);
    Collect(12, 1);
    claimed->OnGetRewardEvent();

    // Steps of 600 s overshoot: the loop runs while t < 86460, which is 145 frames or 87000 s, ten
    // minutes past the 24 hour period.
    Run(24 * kHour + 60, 600);
    EXPECT_TRUE(unclaimed->IsStarted());
    EXPECT_EQ(unclaimed->CurrentCount(), 3);
    // The carried quest also moves to the head of the new list.
    EXPECT_EQ(m.Achievements().front(), unclaimed);
    EXPECT_FALSE(claimed->RewardReceived());
    EXPECT_EQ(claimed->CurrentCount(), 0);
    // The reset has to reach the preferences too, or a reopen would bring the claimed state back.
    EXPECT_EQ(Prefs().GetInt(claimed->SaveRewardReceivedKey()), 0);
    EXPECT_EQ(halfway->CurrentCount(), 0);
    // The carried quest plus one new candidate of every group, the carried one's group included.
    EXPECT_EQ(m.Achievements().size(), 4u);
    EXPECT_TRUE(m.IsWork());
}

TEST_F(QuestsTest, ListSurvivesAReopenWithItsCounts) {
    AchievementsController& first = Open(Groups(5));
    std::vector<int> ids;
    for (Achievement* q : first.Achievements()) ids.push_back(q->questId);
    Collect(10, 2);
    Close(first);
    // Two hours stay inside the 24 hour period, so the reopened manager must restore the list
    // instead of drawing a new one.
    Closed(2 * kHour);

    AchievementsController& second = Open(Groups(5));
    std::vector<int> again;
    for (Achievement* q : second.Achievements()) again.push_back(q->questId);
    // Both lists are sorted because only the set of quests is compared, not their order.
    std::sort(ids.begin(), ids.end());
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, ids);
    EXPECT_EQ(InList(second, 0)->CurrentCount(), 2);
}

TEST_F(QuestsTest, RenewTakesTheGroupsFirstFreeQuestAndResetsTheOld) {
    AchievementsController& m = Open(Groups(1));
    Achievement* old = m.Achievements().front();
    Collect(10, 2);
    int changes = 0;
    m.ChangeQuestListEvent.Add([&] { ++changes; });
    m.RenewQuest(old);
    Achievement* now = m.Achievements().front();
    EXPECT_NE(now, old);
    // The first quest may be any of the three, so the expected one is worked out: index 1 if the
    // old quest was index 0, otherwise index 0, which is then the first free one.
    EXPECT_EQ(now, m.Groups().front().Quests()[old == m.Groups().front().Quests()[0] ? 1 : 0]);
    EXPECT_TRUE(now->IsStarted());
    EXPECT_FALSE(old->IsStarted());
    EXPECT_EQ(old->CurrentCount(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(QuestsTest, RenewDoesNothingWithoutAFreeQuestInTheGroup) {
    AchievementsController& single = Open(Groups(1, 1));
    Achievement* only = single.Achievements().front();
    single.RenewQuest(only);
    EXPECT_EQ(single.Achievements().front(), only);
    EXPECT_TRUE(only->IsStarted());
    Close(single);

    AchievementsController& full = Open(Groups(1, 3));
    // Marking every quest as started leaves no free one, although the list still shows a single
    // quest. Renewal goes by the started flag, not by what is listed.
    for (Achievement* q : full.AllQuests()) q->SetAsStarted(true);
    Achievement* shown = full.Achievements().front();
    int changes = 0;
    full.ChangeQuestListEvent.Add([&] { ++changes; });
    full.RenewQuest(shown);
    EXPECT_EQ(full.Achievements().front(), shown);
    EXPECT_EQ(changes, 0);
}

TEST_F(QuestsTest, CompleteLevelAndBoosterQuestsCountTheirEvents) {
    std::vector<QuestGroupDefinition> groups = {
        {"Win", {{1, QuestKind::CompleteLevel, 400001, 2, "", {}, {}}}},
        {"Use", {{2, QuestKind::UseBooster, 300001, 2, "", {}, {}}}},
    };
    AchievementsController& m = Open(groups);
    LevelConstructSet popAll;
    popAll.LevelMission().gameTargetID = 400001;
    LevelConstructSet stars;
    stars.LevelMission().gameTargetID = 400000;
    // Of these three calls only the first may count: the second passes false for the right
    // mission, and the third passes true for mission 400000 instead of 400001.
    GameEvents::Current().CompleteLevelEvent(&popAll, true);
    GameEvents::Current().CompleteLevelEvent(&popAll, false);
    GameEvents::Current().CompleteLevelEvent(&stars, true);
    GameEvents::Current().ApplyBoosterEvent(300001);
    GameEvents::Current().ApplyBoosterEvent(300000);
    EXPECT_EQ(m.AllQuests()[0]->CurrentCount(), 1);
    EXPECT_EQ(m.AllQuests()[1]->CurrentCount(), 1);
}

class DaysRowTest : public QuestsTest {
protected:
    std::vector<QuestGroupDefinition> DaysGroup() {
        return {{"Days", {{7, QuestKind::DaysRow, 0, 5, "", {}, "days_t"}}}};
    }
    Achievement* Days(AchievementsController& m) { return m.AllQuests().front(); }
};

TEST_F(DaysRowTest, AbsenceLongerThanAPeriodBreaksTheRow) {
    struct Case {
        double closedHours;
        int countAfterReopen;
        int countAfterPeriodEnd;
    };
    // The period started at the first run; the program ran for 1 hour, then closed.
    for (const Case& c : {Case{30, 0, 1}, Case{20, 1, 2}}) {
        SCOPED_TRACE(c.closedHours);
        // Both cases share one runtime, so the store is emptied to keep the first case's count and
        // period out of the second.
        Prefs().DeleteAll();
        AchievementsController& first = Open(DaysGroup());
        // Seeds a row of one day straight into the store; the manager opened next has to load it,
        // which the assertion below confirms.
        Prefs().SetInt(Days(first)->SaveCountKey(), 1);
        Close(first);
        AchievementsController& running = Open(DaysGroup());
        ASSERT_EQ(Days(running)->CurrentCount(), 1);
        Run(kHour);
        Close(running);
        Closed(c.closedHours * kHour);

        AchievementsController& back = Open(DaysGroup());
        EXPECT_EQ(Days(back)->CurrentCount(), c.countAfterReopen);
        Run(25 * kHour, 600);
        EXPECT_EQ(Days(back)->CurrentCount(), c.countAfterPeriodEnd);
        Close(back);
    }
}

TEST_F(DaysRowTest, EachPeriodCountsOneUntilTheTarget) {
    AchievementsController& m = Open(DaysGroup());
    // The cast relies on DaysGroup defining its only quest with the DaysRow kind.
    auto* days = static_cast<DaysRowAchievement*>(Days(m));
    // Seven periods against a target of 5, so two further period ends must leave the count where
    // it is.
    Run(7 * 24 * kHour, 900);
    EXPECT_EQ(days->CurrentCount(), 5);
    EXPECT_FALSE(days->IsWork());
}

TEST_F(QuestsTest, AuthoredQuestsHaveDistinctIdsAndRealRewards) {
    std::set<int> ids;
    for (const QuestGroupDefinition& g : AuthoredQuestGroups()) {
        // Renewal needs an unstarted quest in the same group, so a group with a single quest could
        // never be renewed.
        EXPECT_GE(g.quests.size(), 3u) << g.name;
        for (const QuestDefinition& q : g.quests) {
            // The insert fails on an id seen in any earlier group as well, since the ids are part
            // of the preference keys and a repeat could mix two quests' progress.
            EXPECT_TRUE(ids.insert(q.questId).second) << q.questId;
            EXPECT_FALSE(q.reward.Describe().empty()) << q.questId;
            EXPECT_GT(q.targetCount, 0);
        }
    }
    EXPECT_GE(AuthoredQuestGroups().size(), 5u);
}

}  // namespace
}  // namespace qv
