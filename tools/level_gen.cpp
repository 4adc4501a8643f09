#include "tools/level_gen.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_check.h"
#include "levelplay/data/level_loader.h"
#include "tools/autoplay_pool.h"
#include "tools/level_gen_board.h"

namespace qv {

namespace {

using nlohmann::json;

// Room enough that the measured need is the board's, not the limit's.
constexpr int kGenerousMoves = 150;
constexpr int kGenerousSeconds = 900;
constexpr int kSecondsStep = 5;
// A board is kept only when the careful player clears it this often with room to spare.
constexpr float kClearWithRoom = 0.9f;
// A boss's tuning win rate stays this far below every other level of its land: 40 tuning runs
// measure a rate to about ±7 points, and with 8 points a boss came out level with its land's
// hardest other level on fresh seeds.
constexpr float kBossBelowTheRest = 0.12f;
// A timed level's need in seconds counts as this many moves: aiming, flight and fall of a shot.
constexpr double kSecondsPerMove = 2.5;

std::uint64_t BoardSeed(std::uint64_t seed, int number, int attempt) {
    return seed * 1000003ull + static_cast<std::uint64_t>(number) * 7919ull +
           static_cast<std::uint64_t>(attempt) * 104729ull;
}

struct Work {
    LevelPlan plan;
    int attempt = 0;
    json data;
    std::shared_ptr<LevelConstructSet> level;
    bool done = false;
    int clashes = 0;  // boards that had another level's shape
    GeneratedLevelInfo info;
    std::vector<double> needs;  // of the tuning runs, losses as infinite
    // The least faulty board so far, kept when no board passes every test.
    struct Candidate {
        double fault = 1e18;
        int attempt = 0;
        json data;
        std::vector<double> needs;
        int firstShot = 0;
        std::string why;
    } best;
};

// How far a measured board is from what the plan asks: 0 for a board that passes. A board won by
// its first shot is worse than one that is too quick, and that worse than one too slow.
double Fault(const LevelPlan& p, int won, int firstShot, int runs, double median) {
    if (won == 0) return 1e17;
    double fault = 0.0;
    if (static_cast<float>(firstShot) > kTuneFirstShotWins * static_cast<float>(runs))
        fault += 1000.0 + firstShot;
    if (won < kClearWithRoom * static_cast<float>(runs))
        fault += 100.0 * (kClearWithRoom - static_cast<double>(won) / runs);
    const double scale = p.timed ? kSecondsPerMove : 1.0;
    if (median < p.minNeed * scale) fault += 10.0 * (p.minNeed - median / scale);
    if (median > p.maxNeed * scale) fault += median / scale - p.maxNeed;
    return fault;
}

int RoundLimit(bool timed, double value) {
    if (!timed) return std::max(1, static_cast<int>(std::ceil(value - 1e-9)));
    return std::max(kSecondsStep, static_cast<int>(std::ceil(value / kSecondsStep - 1e-9)) * kSecondsStep);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return 0;
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

// The careful player's choices never depend on the moves or seconds left, so a run with a smaller
// limit plays the very same game until the limit runs out: it is won exactly when its measured
// need fits. So every margin of the ladder can be judged from the generous runs alone.
// The limit of a margin of the ladder and how often the tuning runs win with it.
struct Rung {
    float margin;
    int limit;
    float rate;
};
std::vector<Rung> Ladder(const LevelPlan& p, const std::vector<double>& needs, double median) {
    std::vector<Rung> rungs;
    for (float m : kMarginLadder) {
        const int limit = RoundLimit(p.timed, median * (1.0 + m));
        const auto wins = std::count_if(needs.begin(), needs.end(), [&](double n) { return n <= limit; });
        rungs.push_back(
            {m, limit,
             static_cast<float>(wins) / static_cast<float>(std::max<std::size_t>(1, needs.size()))});
    }
    return rungs;
}

void FitLimit(Work& w, const std::vector<double>& needs, int runs) {
    (void)runs;
    std::vector<double> won;
    for (double n : needs)
        if (std::isfinite(n)) won.push_back(n);
    const double median = Median(won);
    w.needs = needs;
    const float centre = (w.plan.minWinRate + w.plan.maxWinRate) / 2.0f;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const auto& [m, limit, rate] : Ladder(w.plan, needs, median)) {
        const bool inside = rate >= w.plan.minWinRate - 1e-6f && rate <= w.plan.maxWinRate + 1e-6f;
        // Inside the band beats outside; nearer the middle beats further; the smaller margin wins ties.
        const float score = std::fabs(rate - centre) + (inside ? 0.0f : 10.0f);
        if (score < bestScore - 1e-6f) {
            bestScore = score;
            w.info.limit = limit;
            w.info.margin = m;
            w.info.winRate = rate;
            w.info.inBand = inside;
        }
    }
    w.info.medianNeed = median;
}

// Parses the level as the game would; empty message when it loads and is playable.
std::string Load(Work& w, GameObjectsSet& catalog) {
    const std::string name = "level_" + std::to_string(w.plan.number);
    auto parsed = ParseLevel(w.data.dump(), name + ".json", catalog);
    if (!parsed) return parsed.error();
    std::vector<std::string> faults = CheckPlayable(*parsed.value(), catalog);
    if (!faults.empty()) return faults.front();
    w.level = parsed.value();
    return {};
}

std::shared_ptr<GameConstructSet> ListOf(const std::vector<Work>& work,
                                         const std::shared_ptr<GameObjectsSet>& catalog) {
    auto set = std::make_shared<GameConstructSet>();
    set->gOSet = catalog;
    set->levelSets = std::make_shared<GameConstructSet::LevelList>();
    for (const Work& w : work) set->levelSets->push_back(w.level);
    return set;
}

// Runs the levels picked by `which` on the tuning seeds; outcomes per level in seed order.
std::vector<std::vector<AutoplayOutcome>> Measure(const std::vector<Work>& work,
                                                  const std::vector<std::size_t>& which,
                                                  const std::shared_ptr<GameObjectsSet>& catalog,
                                                  const LevelGenSettings& s) {
    std::vector<AutoplayJob> jobs;
    for (std::size_t i : which)
        for (int k = 0; k < s.measureSeeds; ++k)
            jobs.push_back({static_cast<int>(i), static_cast<unsigned>(kTuneSeedFirst + k)});
    AutoplayRunSettings run;
    run.player.skill = CarefulPlayer();
    std::vector<AutoplayOutcome> runs =
        AutoplayMany(ListOf(work, catalog), jobs, s.workers > 0 ? s.workers : AllCores(), run);
    std::vector<std::vector<AutoplayOutcome>> out(which.size());
    for (std::size_t j = 0; j < runs.size(); ++j)
        out[j / static_cast<std::size_t>(s.measureSeeds)].push_back(runs[j]);
    return out;
}

bool WriteText(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    if (!f) error = path.string() + ": cannot write the file";
    return static_cast<bool>(f);
}

// The list and its levels/ folder can be written: checked before minutes of measuring, not after.
bool CheckCanWrite(const std::filesystem::path& list, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(list, ec)) {
        error = list.string() + ": is a folder, not a file";
        return false;
    }
    const fs::path listFolder = list.has_parent_path() ? list.parent_path() : fs::path(".");
    const fs::path levels = listFolder / "levels";
    fs::create_directories(levels, ec);
    if (ec) {
        error = "cannot create the folder " + levels.string() + ": " + ec.message();
        return false;
    }
    if (fs::exists(list, ec) && ::access(list.c_str(), W_OK) != 0) {
        error = list.string() + ": cannot write the file: " + std::strerror(errno);
        return false;
    }
    for (const fs::path& folder : {listFolder, levels}) {
        const fs::path probe = folder / (".level-gen-probe-" + std::to_string(::getpid()));
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = "cannot write in the folder " + folder.string() + ": " + std::strerror(errno);
            return false;
        }
        ::close(fd);
        ::unlink(probe.c_str());
    }
    return true;
}

std::string LevelFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03d.json", number);
    return name;
}

bool Wanted(const LevelGenSettings& s, int number) {
    return s.only.empty() || std::find(s.only.begin(), s.only.end(), number) != s.only.end();
}

// A boss is the hardest level of its land: when the tuning runs win it nearly as often as the
// land's hardest other level, its margin comes down the ladder, as far as its band allows.
bool MakeBossesHardest(std::vector<Work>& work, const std::filesystem::path& dir, std::ostream& log,
                       std::string& error) {
    for (Work& boss : work) {
        if (boss.plan.role != PlanRole::Boss || boss.needs.empty()) continue;
        float hardest = 1.0f;
        for (const Work& w : work)
            if (&w != &boss && w.plan.section == boss.plan.section && !w.needs.empty())
                hardest = std::min(hardest, w.info.winRate);
        const float ceiling = hardest - kBossBelowTheRest;
        if (boss.info.winRate <= ceiling + 1e-6f) continue;
        std::optional<Rung> pick;
        for (const Rung& r : Ladder(boss.plan, boss.needs, boss.info.medianNeed))
            if (r.rate <= ceiling + 1e-6f && r.rate >= boss.plan.minWinRate - 1e-6f) pick = r;
        if (!pick) continue;
        log << "level " << boss.plan.number << ": the boss's margin " << boss.info.margin << " -> "
            << pick->margin << ", tuning win rate " << boss.info.winRate << " -> " << pick->rate
            << ", below the land's " << hardest << '\n';
        boss.info.margin = pick->margin;
        boss.info.limit = pick->limit;
        boss.info.winRate = pick->rate;
        SetLevelLimit(boss.data, boss.plan.timed, pick->limit);
        if (!WriteText(dir / LevelFileName(boss.plan.number), LevelText(boss.data), error)) return false;
    }
    return true;
}

}  // namespace

std::string ShapeKey(const std::string& levelJson) {
    json j = json::parse(levelJson, nullptr, false);
    if (j.is_discarded() || !j.contains("cells")) return {};
    std::set<std::pair<int, int>> cells;
    for (const json& c : j["cells"])
        if (c.contains("gridObjects") && !c["gridObjects"].empty())
            cells.insert({c.value("row", 0), c.value("column", 0)});
    std::ostringstream key;
    key << j.value("horSize", 0) << ':';
    for (auto [r, c] : cells) key << r << ',' << c << ';';
    return key.str();
}

bool GenerateLevels(const std::shared_ptr<GameObjectsSet>& catalog, const LevelGenSettings& s,
                    const std::string& listPath, std::ostream& log, std::vector<GeneratedLevelInfo>& info,
                    std::string& error) {
    if (!CheckCanWrite(listPath, error)) return false;
    std::vector<LevelPlan> plan = MakeLevelPlan();
    plan.resize(static_cast<std::size_t>(std::clamp(s.firstLevels, 1, kPlannedLevels)));
    const std::filesystem::path list(listPath);
    const std::filesystem::path dir = list.parent_path() / "levels";
    std::vector<Work> work(plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        Work& w = work[i];
        w.plan = plan[i];
        w.info.number = w.plan.number;
        w.info.timed = w.plan.timed;
        if (Wanted(s, w.plan.number)) continue;
        // Kept as it is: read back from its file.
        std::ifstream f(dir / LevelFileName(w.plan.number), std::ios::binary);
        std::stringstream text;
        text << f.rdbuf();
        w.data = json::parse(text.str(), nullptr, false);
        if (!f || w.data.is_discarded() || !Load(w, *catalog).empty()) {
            error = (dir / LevelFileName(w.plan.number)).string() + ": cannot keep it (missing or broken)";
            return false;
        }
        w.done = true;
    }

    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < work.size(); ++i)
        if (!work[i].done) pending.push_back(i);
    while (!pending.empty()) {
        // Boards in level order, each with a shape no other level has.
        for (std::size_t i : pending) {
            Work& w = work[i];
            for (;; ++w.attempt) {
                if (w.attempt >= s.boardAttempts * 4) {
                    error = "level " + std::to_string(w.plan.number) + ": no playable board in " +
                            std::to_string(w.attempt) + " tries";
                    return false;
                }
                w.data = MakeLevelBoard(
                    w.plan, BoardSeed(w.plan.seed ? w.plan.seed : s.seed, w.plan.number, w.attempt),
                    w.plan.timed ? kGenerousSeconds : kGenerousMoves, (w.clashes + 1) / 2);
                std::string fault = Load(w, *catalog);
                if (fault.empty()) {
                    const std::string key = ShapeKey(w.data.dump());
                    for (const Work& other : work)
                        if (&other != &w && other.level && other.plan.number < w.plan.number &&
                            ShapeKey(other.data.dump()) == key)
                            fault = "the same shape as level " + std::to_string(other.plan.number);
                    if (!fault.empty()) ++w.clashes;
                }
                if (fault.empty()) break;
                log << "level " << w.plan.number << ": board " << w.attempt << " rejected: " << fault << '\n';
            }
        }
        auto results = Measure(work, pending, catalog, s);
        std::vector<std::size_t> again;
        for (std::size_t j = 0; j < pending.size(); ++j) {
            Work& w = work[pending[j]];
            std::vector<double> needs;
            int won = 0, firstShot = 0;
            for (const AutoplayOutcome& o : results[j]) {
                const double u = w.plan.timed ? kGenerousSeconds - o.timeLeft : kGenerousMoves - o.movesLeft;
                needs.push_back(o.won ? u : std::numeric_limits<double>::infinity());
                won += o.won;
                firstShot += o.won && o.stats.shots <= 1;
            }
            const int runs = static_cast<int>(results[j].size());
            std::vector<double> wonNeeds;
            for (double n : needs)
                if (std::isfinite(n)) wonNeeds.push_back(n);
            double median = Median(wonNeeds);
            const double scale = w.plan.timed ? kSecondsPerMove : 1.0;
            std::string why;
            if (won < kClearWithRoom * static_cast<float>(runs)) {
                std::map<std::string, int> ends;
                for (const AutoplayOutcome& o : results[j]) ++ends[o.result];
                why = "won " + std::to_string(won) + "/" + std::to_string(runs) + " with room to spare (";
                for (const auto& [result, count] : ends) why += result + " " + std::to_string(count) + " ";
                why.back() = ')';
            } else if (static_cast<float>(firstShot) > kTuneFirstShotWins * static_cast<float>(runs))
                why = "won by the first shot " + std::to_string(firstShot) + " times";
            else if (median < w.plan.minNeed * scale || median > w.plan.maxNeed * scale)
                why = "needs " + std::to_string(median) + (w.plan.timed ? " s" : " moves");
            const double fault = Fault(w.plan, won, firstShot, runs, median);
            if (fault < w.best.fault) w.best = {fault, w.attempt, w.data, needs, firstShot, why};
            if (!why.empty() && w.attempt + 1 < s.boardAttempts) {
                log << "level " << w.plan.number << ": board " << w.attempt << " " << why
                    << ", another board\n";
                ++w.attempt;
                again.push_back(pending[j]);
                continue;
            }
            if (!why.empty()) {
                // Out of tries: the least faulty board of them all.
                if (w.best.fault >= 1e17) {
                    error = "level " + std::to_string(w.plan.number) +
                            ": the careful player clears none of its " + std::to_string(w.attempt + 1) +
                            " boards";
                    return false;
                }
                log << "level " << w.plan.number << ": kept board " << w.best.attempt << " of "
                    << w.attempt + 1 << " although it " << w.best.why << '\n';
                w.data = w.best.data;
                needs = w.best.needs;
                firstShot = w.best.firstShot;
                wonNeeds.clear();
                for (double n : needs)
                    if (std::isfinite(n)) wonNeeds.push_back(n);
                median = Median(wonNeeds);
            }
            FitLimit(w, needs, runs);
            w.info.attempts = w.attempt + 1;
            w.info.firstShotRate = static_cast<float>(firstShot) / static_cast<float>(std::max(1, runs));
            SetLevelLimit(w.data, w.plan.timed, w.info.limit);
            Load(w, *catalog);
            w.done = true;
            log << "level " << w.plan.number << ": board " << w.attempt << " median need " << median
                << (w.plan.timed ? " s" : " moves") << ", margin " << w.info.margin << ", limit "
                << w.info.limit << ", tuning win rate " << w.info.winRate
                << (w.info.inBand ? "" : " (outside the band)") << '\n';
            // Written at once, so that a run cut short keeps what it has made (--only carries on).
            std::error_code made;
            std::filesystem::create_directories(dir, made);
            if (!WriteText(dir / LevelFileName(w.plan.number), LevelText(w.data), error)) return false;
        }
        pending = std::move(again);
    }
    if (!MakeBossesHardest(work, dir, log, error)) return false;

    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    json names = json::array();
    info.clear();
    for (const Work& w : work) {
        const std::string name = LevelFileName(w.plan.number);
        if (Wanted(s, w.plan.number)) {
            if (!WriteText(dir / name, LevelText(w.data), error)) return false;
            info.push_back(w.info);
        }
        names.push_back(std::string("levels/") + name);
    }
    std::string text = "{\n  \"levels\": [\n";
    for (std::size_t i = 0; i < names.size(); ++i)
        text += "    " + names[i].dump() + (i + 1 < names.size() ? ",\n" : "\n");
    text += "  ],\n  \"unLimited\": false\n}\n";
    return WriteText(list, text, error);
}

}  // namespace qv
