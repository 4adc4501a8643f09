#include "tools/level_gen_plan.h"

#include <algorithm>

namespace qv {

namespace {

// The level (from 1) that first shows each new thing; the one after it practises it.
struct Lesson {
    int number;
    const char* text;
};
constexpr Lesson kLessons[] = {
    {1, "first shots: three colours"},
    {2, "collect the stars"},
    {3, "free the top row"},
    {4, "a fourth colour"},
    {6, "a shaped board"},
    {7, "against the clock"},
    {9, "stones fall, never burst"},
    {11, "the climber"},
    {13, "blockers stop a match"},
    {15, "ice breaks in three hits"},
    {17, "chains hold a bubble"},
    {20, "boss: the meadow"},
    {22, "the absorber changes colour"},
    {25, "a fifth colour"},
    {26, "the bomb"},
    {29, "the skull"},
    {33, "rum"},
    {40, "boss: the forest"},
    {60, "boss: the lake"},
    {71, "six colours"},
    {80, "boss: the cliffs"},
    {100, "boss: the caves"},
    {120, "boss: the glacier"},
    {140, "boss: the summit"},
};

const char* LessonOf(int number) {
    for (const Lesson& l : kLessons)
        if (l.number == number) return l.text;
    return nullptr;
}

// Specials a level may draw once they have been introduced, a few more as the game goes on.
PlanSpecials SpecialsFor(int n, float depth) {
    PlanSpecials s;
    auto some = [&](int from, int base) { return n >= from ? base + static_cast<int>(depth * 3.0f) : 0; };
    s.stones = some(9, 2);
    s.blockers = n >= 13 ? 1 + static_cast<int>(depth * 2.0f) : 0;
    s.ice = some(15, 1);
    s.chains = some(17, 1);
    s.absorbers = n >= 22 ? 1 + static_cast<int>(depth * 2.0f) : 0;
    s.bombs = n >= 26 ? 1 : 0;
    s.skulls = n >= 29 ? 1 : 0;
    s.rum = n >= 33 ? 1 : 0;
    return s;
}

// A level that introduces a special shows it alone, several of it, and nothing new beside it.
void Introduce(LevelPlan& p, int n) {
    PlanSpecials s;
    if (n == 9 || n == 10) s.stones = 4;
    if (n == 13 || n == 14) s.blockers = 2, s.stones = 1;
    if (n == 15 || n == 16) s.ice = 4, s.stones = 1;
    if (n == 17 || n == 18) s.chains = 4;
    if (n == 22 || n == 23) s.absorbers = 3;
    if (n == 26 || n == 27) s.bombs = 2;
    if (n == 29 || n == 30) s.skulls = 3;
    if (n == 33 || n == 34) s.rum = 3;
    p.specials = s;
}

bool IsIntroduction(int n) {
    for (int k : {9, 10, 13, 14, 15, 16, 17, 18, 22, 23, 26, 27, 29, 30, 33, 34})
        if (n == k) return true;
    return false;
}

}  // namespace

const char* ToString(PlanGoal goal) {
    switch (goal) {
        case PlanGoal::PopAll:
            return "pop all";
        case PlanGoal::Collect:
            return "collect";
        case PlanGoal::TopRow:
            return "top row";
        case PlanGoal::Raise:
            return "climber";
    }
    return "?";
}

std::vector<LevelPlan> MakeLevelPlan() {
    std::vector<LevelPlan> plan;
    for (int i = 0; i < kPlannedLevels; ++i) {
        const int n = i + 1;
        const int inSection = i % kSectionLength;
        LevelPlan p;
        p.number = n;
        p.section = i / kSectionLength;
        p.boss = inSection == kSectionLength - 1;
        // Every fifth level of a section lets the player breathe after a climb.
        p.breather = !p.boss && inSection % 5 == 4;
        // 0 at the start of the game, 1 at its end; each section climbs a little on its own.
        const float depth = std::min(1.0f, static_cast<float>(i) / (kPlannedLevels - 1) * 0.8f +
                                               static_cast<float>(inSection) / kSectionLength * 0.2f);

        p.colours = n <= 3 ? 3 : n <= 24 ? 4 : n <= 70 ? 5 : (p.boss || n % 3 == 0 ? 6 : 5);
        p.rows = std::min(10, 4 + static_cast<int>(depth * 6.0f) + (p.boss ? 1 : 0) - (p.breather ? 1 : 0));
        p.cluster = std::max(0.4f, 0.8f - depth * 0.4f + (p.breather ? 0.1f : 0.0f));
        static constexpr PlanShape kShapes[] = {PlanShape::Full, PlanShape::Funnel, PlanShape::Diamond,
                                                PlanShape::Arch, PlanShape::Columns};
        p.shape = n <= 5 || p.boss ? PlanShape::Full : kShapes[static_cast<std::size_t>(n) % 5];

        // Goals take turns; the climber joins the rotation once it has been introduced.
        static constexpr PlanGoal kEarly[] = {PlanGoal::PopAll, PlanGoal::Collect, PlanGoal::TopRow};
        static constexpr PlanGoal kLater[] = {PlanGoal::PopAll, PlanGoal::Collect, PlanGoal::TopRow,
                                              PlanGoal::Raise};
        p.goal = n < 11 ? kEarly[static_cast<std::size_t>(i) % 3] : kLater[static_cast<std::size_t>(i) % 4];
        if (n == 11 || n == 12) p.goal = PlanGoal::Raise;
        if (n == 5) p.goal = PlanGoal::PopAll;
        // Bosses take the targets in turn too, so the sections do not all end alike.
        static constexpr PlanGoal kBosses[] = {PlanGoal::PopAll, PlanGoal::Collect, PlanGoal::Raise,
                                               PlanGoal::TopRow};
        if (p.boss) p.goal = kBosses[static_cast<std::size_t>(p.section) % 4];
        // Timed levels: from level 7, then about every sixth level.
        p.timed = n == 7 || (n > 7 && n % 6 == 1 && !p.boss);
        p.stars = 3 + static_cast<int>(depth * 6.0f);
        p.topRowCount = std::min(11, 6 + static_cast<int>(depth * 6.0f));
        // The climber must dig its own way: no ready-made gaps, a deeper board.
        if (p.goal == PlanGoal::Raise) p.shape = PlanShape::Full;
        if (p.goal != PlanGoal::PopAll) p.rows = std::min(10, p.rows + 1);
        // A boss closes its section: the biggest board so far and one colour more.
        if (p.boss) {
            p.rows = std::min(11, p.rows + 2);
            p.colours = std::min(6, p.colours + 1);
        }

        if (IsIntroduction(n))
            Introduce(p, n);
        else
            p.specials = SpecialsFor(n, depth);
        if (p.breather) p.specials = {};

        p.minNeed = n <= 3 ? 3 : p.breather ? 4 : 4 + static_cast<int>(depth * 10.0f);
        if (p.boss) p.minNeed += 4;
        p.maxNeed = 30 + static_cast<int>(depth * 20.0f) + (p.boss ? 10 : 0);
        p.slack = p.boss ? 1.15f : p.breather ? 1.8f : std::max(1.25f, 2.2f - depth * 1.0f);
        if (n <= 10) {
            p.minWinRate = 0.9f;
        } else if (p.boss) {
            p.minWinRate = 0.35f;
            p.maxWinRate = 0.95f;
        } else if (p.breather) {
            p.minWinRate = 0.8f;
        } else {
            p.minWinRate = std::max(0.5f, 0.85f - depth * 0.35f);
            // Past the first sections a level should not be a sure thing.
            if (depth > 0.4f) p.maxWinRate = 0.9f;
        }
        const char* lesson = LessonOf(n);
        p.lesson = lesson ? lesson : p.breather ? "breather" : ToString(p.goal);
        if (!lesson && p.timed) p.lesson += ", timed";
        plan.push_back(std::move(p));
    }
    return plan;
}

}  // namespace qv
