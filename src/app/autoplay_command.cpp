#include "app/autoplay_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/flags.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"
#include "tools/autoplay_pool.h"
#include "tools/level_gen_plan.h"

namespace qv {

namespace {

using nlohmann::json;
constexpr int kBadInput = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "qvbubbles autoplay: %s\n", message.c_str());
    return kBadInput;
}

// "5", "3-9", "all" or a level file; numbers are the player's (from 1).
bool ParseLevels(const std::string& text, int count, std::vector<int>& out, std::string& error) {
    auto number = [](const std::string& s, long long& v) {
        if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return false;
        v = std::stoll(s);
        return true;
    };
    long long a = 0, b = 0;
    if (text == "all") {
        a = 1;
        b = count;
    } else if (auto dash = text.find('-');
               dash != std::string::npos && text.find(".json") == std::string::npos) {
        if (!number(text.substr(0, dash), a) || !number(text.substr(dash + 1), b) || a > b) {
            error = "--level needs N, A-B, all or a level file, got '" + text + "'";
            return false;
        }
    } else if (number(text, a)) {
        b = a;
    } else {
        return true;  // a file
    }
    if (a < 1 || b > count) {
        error = "--level " + text + " is not within the shipped levels (1.." + std::to_string(count) + ")";
        return false;
    }
    for (long long n = a; n <= b; ++n) out.push_back(static_cast<int>(n - 1));
    return true;
}

struct LevelSummary {
    int index = 0;
    int runs = 0, wins = 0;
    double left = 0, score = 0, stars = 0, slowest = 0;
    bool timed = false;
    int offAim = 0, outsideCone = 0;
    double WinRate() const { return runs ? static_cast<double>(wins) / runs : 0.0; }
};

std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

}  // namespace

int RunAutoplayCommand(const std::vector<std::string>& args) {
    Flags flags({{"--level", "N|A-B|all|FILE.json", "shipped level number(s) or a level file"},
                 {"--seeds", "K", "runs per level, seeds 1..K (default 8; 24 with --check-plan)"},
                 {"--jobs", "N", "child processes at once (default: every core)"},
                 {"--catalog", "FILE.json", "object catalog (default: the shipped one)"},
                 {"--levels", "FILE.json", "level list (default: the shipped one)"},
                 {"--check-plan", "", "fail when a level's win rate is outside its planned band"},
                 {"--markdown", "", "print the table as Markdown"},
                 {"--json", "", "print every run as one JSON line"}});
    std::string error;
    long long seeds = 8, jobsFlag = 0;
    if (!flags.Parse(args, error) || !flags.GetInt("--seeds", seeds, error) ||
        !flags.GetInt("--jobs", jobsFlag, error))
        return Fail(error);
    if (!flags.Positional().empty()) return Fail("unexpected argument '" + flags.Positional()[0] + "'");
    if (!flags.Has("--level")) return Fail("--level is required (N, A-B, all or a level file)");
    if (!flags.Has("--seeds") && flags.Has("--check-plan")) seeds = kPlanSeeds;
    if (seeds < 1 || seeds > 1000) return Fail("flag --seeds must be from 1 to 1000");
    if (flags.Has("--jobs") && (jobsFlag < 1 || jobsFlag > 256))
        return Fail("flag --jobs must be from 1 to 256");
    int workers = jobsFlag > 0 ? static_cast<int>(jobsFlag) : AllCores();

    std::string content = DefaultContentDir();
    if ((!flags.Has("--catalog") || !flags.Has("--levels")) && content.empty())
        return Fail("no content/catalog.json found; pass --catalog and --levels");
    auto catalog = LoadCatalogFile(flags.Get("--catalog", content + "/catalog.json"));
    if (!catalog) return Fail(catalog.error());
    auto list = LoadLevelListFile(flags.Get("--levels", content + "/levels.json"), catalog.value());
    if (!list) return Fail(list.error());
    std::shared_ptr<GameConstructSet> levels = list.value();

    std::vector<int> indices;
    const std::string levelArg = flags.Get("--level");
    if (!ParseLevels(levelArg, levels->LevelCount(), indices, error)) return Fail(error);
    if (indices.empty()) {
        auto level = LoadLevelFile(levelArg, *catalog.value());
        if (!level) return Fail(level.error());
        levels = std::make_shared<GameConstructSet>();
        levels->gOSet = catalog.value();
        levels->levelSets = std::make_shared<GameConstructSet::LevelList>(1, level.value());
        indices.push_back(0);
    }

    std::vector<AutoplayJob> jobs;
    for (int i : indices)
        for (long long s = 1; s <= seeds; ++s) jobs.push_back({i, static_cast<unsigned>(s)});
    const auto started = std::chrono::steady_clock::now();
    std::vector<AutoplayOutcome> runs = AutoplayMany(levels, jobs, workers);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::map<int, LevelSummary> byLevel;
    bool crashed = false;
    for (const AutoplayOutcome& r : runs) {
        if (flags.Has("--json"))
            std::cout << json{{"level", r.index + 1},
                              {"seed", r.seed},
                              {"result", r.result},
                              {"movesLeft", r.movesLeft},
                              {"timeLeft", r.timeLeft},
                              {"score", r.score},
                              {"stars", r.stars},
                              {"shots", r.stats.shots},
                              {"swaps", r.stats.swaps},
                              {"offAim", r.stats.offAim},
                              {"slowestMs", r.stats.slowestDecisionMs}}
                             .dump()
                      << '\n';
        LevelSummary& s = byLevel[r.index];
        s.index = r.index;
        ++s.runs;
        if (r.result == "Crashed" || r.result == "NoProcess") {
            crashed = true;
            continue;
        }
        s.wins += r.won ? 1 : 0;
        s.timed = r.timed;
        s.left += s.timed ? r.timeLeft : r.movesLeft;
        s.score += r.score;
        s.stars += r.stars;
        s.slowest = std::max(s.slowest, r.stats.slowestDecisionMs);
        s.offAim += r.stats.offAim;
        s.outsideCone += r.stats.outsideCone;
    }
    const std::vector<LevelPlan> plan = MakeLevelPlan();
    const bool markdown = flags.Has("--markdown");
    const bool checkPlan = flags.Has("--check-plan") && levelArg.find(".json") == std::string::npos;
    if (markdown)
        std::cout << "| level | lesson | win rate | band | left | score | stars | slowest shot |\n"
                  << "|---|---|---|---|---|---|---|---|\n";
    int outside = 0;
    for (auto& [index, s] : byLevel) {
        const double n = std::max(1, s.runs);
        const LevelPlan* p = checkPlan && index < static_cast<int>(plan.size())
                                 ? &plan[static_cast<std::size_t>(index)]
                                 : nullptr;
        const bool inBand =
            !p || (s.WinRate() >= p->minWinRate - 1e-9 && s.WinRate() <= p->maxWinRate + 1e-9);
        if (!inBand) ++outside;
        const std::string band =
            p ? Fixed(p->minWinRate * 100, 0) + "-" + Fixed(p->maxWinRate * 100, 0) + "%" : "";
        const std::string left = Fixed(s.left / n, 1) + (s.timed ? " s" : " moves");
        const std::string lesson =
            index < static_cast<int>(plan.size()) ? plan[static_cast<std::size_t>(index)].lesson : "";
        if (markdown) {
            std::cout << "| " << index + 1 << " | " << lesson << " | " << Fixed(s.WinRate() * 100, 0)
                      << "% | " << band << " | " << left << " | " << Fixed(s.score / n, 0) << " | "
                      << Fixed(s.stars / n, 1) << " | " << Fixed(s.slowest, 1) << " ms |"
                      << (inBand ? "" : " **outside**") << '\n';
        } else {
            std::cout << "level " << index + 1 << ": win " << s.wins << "/" << s.runs << " ("
                      << Fixed(s.WinRate() * 100, 0) << "%" << (p ? ", band " + band : "")
                      << (inBand ? "" : " OUTSIDE") << "), left " << left << ", score "
                      << Fixed(s.score / n, 0) << ", stars " << Fixed(s.stars / n, 1) << ", slowest shot "
                      << Fixed(s.slowest, 1) << " ms";
            if (s.offAim || s.outsideCone)
                std::cout << ", off aim " << s.offAim << ", outside cone " << s.outsideCone;
            std::cout << '\n';
        }
    }
    std::cout << (markdown ? "\n" : "") << runs.size() << " runs on " << workers << " processes in "
              << Fixed(wall, 1) << " s\n";
    if (crashed) return Fail("a run did not finish (see the table)");
    return outside > 0 ? 1 : 0;
}

}  // namespace qv
