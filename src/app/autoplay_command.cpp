/*
 * Plays the chosen levels many times with simulated players and prints how often each is won. The
 * arguments become level indices, a seed range and a list of skills; each skill then gets one
 * batch of level and seed pairs, and the outcomes are added up per level. The table and the
 * optional check against the level plan work from those sums, not from single runs. The status is
 * 1 when the check finds faults and 2 for bad input or a run that did not finish.
 */
#include "app/autoplay_command.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/flags.h"
#include "app/level_list_flags.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"
#include "tools/autoplay_pool.h"
#include "tools/level_gen.h"
#include "tools/level_gen_plan.h"

namespace qv {

namespace {

using nlohmann::json;
// Kept apart from 1, which means that the runs finished but the plan check found faults.
constexpr int kBadInput = 2;

// Hands the status back so that a caller can print and leave in one return statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "qvbubbles autoplay: %s\n", message.c_str());
    return kBadInput;
}

// Takes plain digits only, six at most, so signs and spaces are refused and std::stoll can neither
// throw nor overflow. On failure v keeps its old value.
bool Number(const std::string& s, long long& v) {
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    v = std::stoll(s);
    return true;
}

// "5", "3-9", "all" or a level file; numbers are the player's (from 1).
bool ParseLevels(const std::string& text, int count, std::vector<int>& out, std::string& error) {
    long long a = 0, b = 0;
    if (text == "all") {
        a = 1;
        b = count;
    } else if (auto dash = text.find('-');
               dash != std::string::npos && text.find(".json") == std::string::npos) {
        // The text is split at its first dash, so "3-9" gives 3 and 9, while "3-9-12" fails
        // because "9-12" is not a number. Names containing .json skip this branch, which lets a
        // file name hold a dash.
        if (!Number(text.substr(0, dash), a) || !Number(text.substr(dash + 1), b) || a > b) {
            error = "--level needs N, A-B, all or a level file, got '" + text + "'";
            return false;
        }
    } else if (Number(text, a)) {
        b = a;
    } else {
        // Success with out still empty is the sign for a file; RunAutoplayCommand tests for it and
        // loads the text as a path.
        return true;  // a file
    }
    if (a < 1 || b > count) {
        error = "--level " + text + " is not within the shipped levels (1.." + std::to_string(count) + ")";
        return false;
    }
    // Player numbers become indices from 0, so "3-5" adds 2, 3 and 4.
    for (long long n = a; n <= b; ++n) out.push_back(static_cast<int>(n - 1));
    return true;
}

// "K" (seeds 1…K) or "A-B".
bool ParseSeeds(const std::string& text, long long& first, long long& count) {
    long long a = 0, b = 0;
    if (auto dash = text.find('-'); dash != std::string::npos) {
        if (!Number(text.substr(0, dash), a) || !Number(text.substr(dash + 1), b) || a < 1 || a > b)
            return false;
    } else {
        if (!Number(text, b) || b < 1) return false;
        a = 1;
    }
    first = a;
    // Both ends count: "1000-1099" is 100 seeds.
    count = b - a + 1;
    // The results are already written when a range is refused for its size, so they must not be
    // used after false.
    return count <= 1000;
}

// Keeps the order and any repeats. An empty text fails because nothing is added, and
// "careful,,casual" asks SkillByName for an empty name, but a single trailing comma adds no item.
bool ParseSkills(const std::string& text, std::vector<SkillModel>& out) {
    std::stringstream in(text);
    std::string name;
    while (std::getline(in, name, ',')) {
        SkillModel m;
        if (!SkillByName(name, m)) return false;
        out.push_back(m);
    }
    return !out.empty();
}

// Sums over the runs of one level with one skill. left, score and stars are totals, divided only
// when printed, while slowest is a maximum. left counts seconds when timed is set and moves
// otherwise.
struct LevelSummary {
    int index = 0;
    int runs = 0, wins = 0, firstShotWins = 0;
    double left = 0, score = 0, stars = 0, slowest = 0;
    bool timed = false;
    int offAim = 0, outsideCone = 0;
    double WinRate() const { return runs ? static_cast<double>(wins) / runs : 0.0; }
    double FirstShotRate() const { return runs ? static_cast<double>(firstShotWins) / runs : 0.0; }
};

std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

std::string Percent(double v) {
    return Fixed(v * 100.0, 0) + "%";
}

// The 95 % interval of a win rate measured in n runs (Wilson's, which stays inside 0…1 and holds
// near the ends, where a level that is nearly always won lives).
std::pair<double, double> Interval(double rate, int n) {
    // With no runs nothing is known, so the whole range is returned and overlaps any band.
    if (n <= 0) return {0.0, 1.0};
    const double z = 1.96, z2 = z * z, nn = n;
    // For 8 wins in 8 runs the centre is about 0.838 and half about 0.162, which gives 0.676 to 1.
    const double centre = (rate + z2 / (2 * nn)) / (1 + z2 / nn);
    const double half = z * std::sqrt(rate * (1 - rate) / nn + z2 / (4 * nn * nn)) / (1 + z2 / nn);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// A time limit above zero takes precedence over the move limit. When the level is absent, timed is
// left alone, so the caller has to start it as false.
int LimitOf(const GameConstructSet& levels, int index, bool& timed) {
    auto level = levels.GetLevelConstructSet(index);
    if (!level) return 0;
    const MissionConstruct& m = level->LevelMission();
    timed = m.TimeConstrain() > 0;
    return timed ? m.TimeConstrain() : m.MovesConstrain();
}

}  // namespace

// Reads all arguments and loads the levels before the first run, so bad input costs no playing
// time. It then plays, prints the table, and checks the curve last because that needs the rates of
// whole sections.
int RunAutoplayCommand(const std::vector<std::string>& args) {
    Flags flags({{"--level", "N|A-B|all|FILE.json", "shipped level number(s) or a level file"},
                 {"--seeds", "K|A-B",
                  "runs per level: seeds 1..K or A..B (default 8; the proof's 1000-1099 with --check-plan)"},
                 {"--skill", "NAMES",
                  "careful, casual or exact, several with commas (default careful; careful,casual with "
                  "--check-plan)"},
                 {"--jobs", "N", "child processes at once (default: every core)"},
                 {"--catalog", "FILE.json", "object catalog (default: the shipped one)"},
                 {"--levels", "FILE.json", "level list (default: the shipped one)"},
                 {"--check-plan", "", "fail when a level leaves its planned band or its section's curve"},
                 {"--markdown", "", "print the table as Markdown"},
                 {"--json", "", "print every run as one JSON line"}});
    std::string error;
    long long jobsFlag = 0;
    if (!flags.Parse(args, error) || !flags.GetInt("--jobs", jobsFlag, error)) return Fail(error);
    if (!flags.Positional().empty()) return Fail("unexpected argument '" + flags.Positional()[0] + "'");
    if (!flags.Has("--level")) return Fail("--level is required (N, A-B, all or a level file)");
    const bool checkRequested = flags.Has("--check-plan");
    long long seedFirst = 1, seeds = 8;
    // Set before --seeds is parsed, so an explicit range still replaces both values.
    if (checkRequested) seedFirst = kProofSeedFirst, seeds = kProofSeeds;
    if (flags.Has("--seeds") && !ParseSeeds(flags.Get("--seeds"), seedFirst, seeds))
        return Fail("flag --seeds needs K or A-B, at most 1000 seeds, got '" + flags.Get("--seeds") + "'");
    std::vector<SkillModel> skills;
    if (!ParseSkills(flags.Get("--skill", checkRequested ? "careful,casual" : "careful"), skills))
        return Fail("flag --skill takes careful, casual or exact (several with commas), got '" +
                    flags.Get("--skill") + "'");
    // Asks whether the flag is present because jobsFlag is also 0 without it; a typed 0 is
    // refused, while an absent flag means all cores.
    if (flags.Has("--jobs") && (jobsFlag < 1 || jobsFlag > 256))
        return Fail("flag --jobs must be from 1 to 256");
    int workers = jobsFlag > 0 ? static_cast<int>(jobsFlag) : AllCores();

    std::shared_ptr<GameConstructSet> levels = LoadLevelListFromFlags(flags, error);
    if (!levels) return Fail(error);

    std::vector<int> indices;
    const std::string levelArg = flags.Get("--level");
    if (!ParseLevels(levelArg, levels->LevelCount(), indices, error)) return Fail(error);
    // A level file is wrapped in a list of its own with the catalog already loaded, so the code
    // below can treat it as index 0 like any shipped level.
    if (indices.empty()) {
        auto catalog = levels->gOSet;
        auto level = LoadLevelFile(levelArg, *catalog);
        if (!level) return Fail(level.error());
        levels = std::make_shared<GameConstructSet>();
        levels->gOSet = catalog;
        levels->levelSets = std::make_shared<GameConstructSet::LevelList>(1, level.value());
        indices.push_back(0);
    }

    const auto started = std::chrono::steady_clock::now();
    // One table per skill, in the order asked; the first is the one the bands are checked with.
    std::vector<std::map<int, LevelSummary>> bySkill(skills.size());
    std::size_t runCount = 0;
    bool crashed = false;
    for (std::size_t k = 0; k < skills.size(); ++k) {
        // Each skill plays the same pairs, which makes the rates comparable. Three levels with 8
        // seeds make 24 jobs per skill.
        std::vector<AutoplayJob> jobs;
        for (int i : indices)
            for (long long s = 0; s < seeds; ++s) jobs.push_back({i, static_cast<unsigned>(seedFirst + s)});
        AutoplayRunSettings run;
        run.player.skill = skills[k];
        std::vector<AutoplayOutcome> runs = AutoplayMany(levels, jobs, workers, run);
        runCount += runs.size();
        for (const AutoplayOutcome& r : runs) {
            if (flags.Has("--json")) {
                json line = OutcomeJson(r);
                line["level"] = r.index + 1;
                line["skill"] = skills[k].name;
                std::cout << line.dump() << '\n';
            }
            LevelSummary& s = bySkill[k][r.index];
            s.index = r.index;
            // Counted before the test for a crash, so a run that did not finish lowers the rates:
            // 7 wins and one crash in 8 runs give 7/8, not 7/7.
            ++s.runs;
            if (r.result == "Crashed" || r.result == "NoProcess") {
                crashed = true;
                continue;
            }
            s.wins += r.won ? 1 : 0;
            s.firstShotWins += r.won && r.stats.shots <= 1 ? 1 : 0;
            s.timed = r.timed;
            s.left += s.timed ? r.timeLeft : r.movesLeft;
            s.score += r.score;
            s.stars += r.stars;
            s.slowest = std::max(s.slowest, r.stats.slowestDecisionMs);
            s.offAim += r.stats.offAim;
            s.outsideCone += r.stats.outsideCone;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const std::vector<LevelPlan> plan = MakeLevelPlan();
    const bool markdown = flags.Has("--markdown");
    // A level file has no place in the plan, so it is not checked, though --check-plan has still
    // chosen its default seeds and skills above.
    const bool checkPlan = checkRequested && levelArg.find(".json") == std::string::npos;
    // The table shows at most two skills. Runs with a third still count in the total and appear
    // with --json.
    const bool two = skills.size() > 1;
    if (markdown) {
        std::cout << "| level | idea | target | limit | " << skills[0].name << " | band";
        if (two) std::cout << " | " << skills[1].name;
        std::cout << " | first shot | left | stars |\n|---|---|---|---|---|---|" << (two ? "---|" : "")
                  << "---|---|---|\n";
    }
    int faults = 0;
    for (auto& [index, s] : bySkill[0]) {
        // Keeps the averages below from dividing by zero.
        const double n = std::max(1, s.runs);
        // The plan is matched by position in the list. A level file, or an index past the end of
        // the plan, has no band and passes the band test.
        const LevelPlan* p =
            index < static_cast<int>(plan.size()) && levelArg.find(".json") == std::string::npos
                ? &plan[static_cast<std::size_t>(index)]
                : nullptr;
        const auto [lo, hi] = Interval(s.WinRate(), s.runs);
        // A level fails only when its whole interval misses the band. With 0.676 to 1, a band
        // ending at 0.70 still passes and one ending at 0.60 does not. The tiny margin absorbs
        // rounding.
        const bool inBand = !checkPlan || !p || (hi >= p->minWinRate - 1e-9 && lo <= p->maxWinRate + 1e-9);
        const bool firstShotOk = !checkPlan || s.FirstShotRate() <= kMaxFirstShotWins + 1e-9;
        // A level that breaks both rules adds one fault, not two.
        if (!inBand || !firstShotOk) ++faults;
        const std::string band = p ? Percent(p->minWinRate) + "-" + Percent(p->maxWinRate) : "";
        // Read from the level itself, so the limit keeps its unit even when no run finished and
        // s.timed was never set.
        bool timed = false;
        const int limit = LimitOf(*levels, index, timed);
        const std::string left = Fixed(s.left / n, 1) + (s.timed ? " s" : " moves");
        const std::string other = two ? Percent(bySkill[1][index].WinRate()) : "";
        std::string note;
        if (!inBand) note += " **outside its band**";
        if (!firstShotOk) note += " **won by the first shot**";
        if (markdown) {
            std::cout << "| " << index + 1 << " | " << (p ? p->idea : "") << " | "
                      << (p ? std::string(ToString(p->goal)) : "") << " | " << limit << (timed ? " s" : "")
                      << " | " << Percent(s.WinRate()) << " | " << band << " | ";
            if (two) std::cout << other << " | ";
            std::cout << Percent(s.FirstShotRate()) << " | " << left << " | " << Fixed(s.stars / n, 1) << " |"
                      << note << '\n';
        } else {
            std::cout << "level " << index + 1 << ": win " << s.wins << "/" << s.runs << " ("
                      << Percent(s.WinRate()) << (p && checkPlan ? ", band " + band : "")
                      << (inBand ? "" : " OUTSIDE") << ")";
            if (two) std::cout << ", " << skills[1].name << " " << other;
            std::cout << ", left " << left << ", score " << Fixed(s.score / n, 0) << ", stars "
                      << Fixed(s.stars / n, 1) << ", slowest shot " << Fixed(s.slowest, 1) << " ms";
            if (s.firstShotWins) std::cout << ", first-shot wins " << s.firstShotWins;
            if (s.offAim || s.outsideCone)
                std::cout << ", off aim " << s.offAim << ", outside cone " << s.outsideCone;
            std::cout << '\n';
        }
    }
    // The curve: each boss the hardest of its section, the last section the hardest of all. A boss
    // fails when another level of its land is won less often by more than chance: the difference
    // of the two rates beyond twice its standard error.
    if (checkPlan) {
        // The map is walked in index order, so each section's rates stay in level order and the
        // last one belongs to the boss.
        std::map<int, std::vector<double>> sections;
        // The run count of the first level stands for all, since each was given the same seeds.
        const double runs = std::max(1, bySkill[0].empty() ? 1 : bySkill[0].begin()->second.runs);
        for (auto& [index, s] : bySkill[0]) sections[index / kSectionLength].push_back(s.WinRate());
        double lastMean = 1.0, hardestOther = 1.0;
        for (auto& [section, rates] : sections) {
            // A section played only in part is skipped, as its last rate need not be the boss's.
            if (rates.size() != static_cast<std::size_t>(kSectionLength)) continue;
            const double boss = rates.back();
            // This is the lowest win rate among the other levels, so the hardest of them.
            const double easiestBossRival = *std::min_element(rates.begin(), rates.end() - 1);
            const double spread =
                std::sqrt((boss * (1 - boss) + easiestBossRival * (1 - easiestBossRival)) / runs);
            // With 100 runs and a rival at 0.50, a boss at 0.60 has a spread of 0.07 and passes
            // under 0.64. At 0.70 the bound is about 0.636 and it fails.
            if (boss > easiestBossRival + 2.0 * spread + 1e-9) {
                ++faults;
                std::cout << (markdown ? "\n" : "") << "section " << section + 1 << ": the boss ("
                          << Percent(boss) << ") is not the hardest level (one is won "
                          << Percent(easiestBossRival) << ")\n";
            }
            double mean = 0;
            for (double r : rates) mean += r;
            mean /= static_cast<double>(rates.size());
            if (section == kPlannedLevels / kSectionLength - 1)
                lastMean = mean;
            else
                hardestOther = std::min(hardestOther, mean);
        }
        // Compared only when every planned section has an entry, and without a margin for chance.
        if (sections.size() == static_cast<std::size_t>(kPlannedLevels / kSectionLength) &&
            lastMean > hardestOther) {
            ++faults;
            std::cout << "the last section (" << Percent(lastMean) << " on average) is not the hardest ("
                      << Percent(hardestOther) << ")\n";
        }
    }
    std::cout << (markdown ? "\n" : "") << runCount << " runs (seeds " << seedFirst << "-"
              << seedFirst + seeds - 1 << ") on " << workers << " processes in " << Fixed(wall, 1) << " s\n";
    // Reported after the table so the finished runs can still be read. An unfinished run outranks
    // plan faults and gives status 2.
    if (crashed) return Fail("a run did not finish (see the table)");
    return faults > 0 ? 1 : 0;
}

}  // namespace qv
