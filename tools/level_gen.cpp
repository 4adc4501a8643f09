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
#include <ostream>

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

std::uint64_t BoardSeed(std::uint64_t seed, int number, int attempt) {
    return seed * 1000003ull + static_cast<std::uint64_t>(number) * 7919ull +
           static_cast<std::uint64_t>(attempt) * 104729ull;
}

struct Work {
    LevelPlan plan;
    int attempt = 0;
    json data;
    std::shared_ptr<LevelConstructSet> level;
    int limit = 0;
    float winRate = 0.0f;
    bool measured = false;
};

int RoundLimit(bool timed, double value) {
    if (!timed) return std::max(1, static_cast<int>(std::ceil(value)));
    return std::max(kSecondsStep, static_cast<int>(std::ceil(value / kSecondsStep)) * kSecondsStep);
}

// The band the tuning aims at: one run inside the plan's band where it is wide enough, so that a
// small change of the game's random draws does not push the level straight out of it.
std::pair<float, float> InnerBand(const LevelPlan& p, int runs) {
    const float margin = std::max(0.06f, 1.0f / static_cast<float>(runs));
    float lo = p.minWinRate + margin, hi = p.maxWinRate >= 1.0f ? 1.0f : p.maxWinRate - margin;
    if (lo > hi) return {p.minWinRate, p.maxWinRate};
    return {lo, hi};
}

// The auto-player's choices never depend on the moves or seconds left, so a run with a smaller
// limit plays the very same game until the limit runs out: it is won exactly when its measured
// need fits. From the needs of the generous runs (losses as infinite) the limit follows directly:
// the plan's slack over the need of a slower game, unless that wins too often or too rarely, and
// then the middle of the widest range of limits that wins as often as the band asks.
int LimitFromNeeds(const LevelPlan& p, std::vector<double> needs, double need, int runs) {
    std::sort(needs.begin(), needs.end());
    const int generous = RoundLimit(p.timed, need * p.slack);
    auto wins = [&](double limit) {
        return static_cast<int>(std::upper_bound(needs.begin(), needs.end(), limit) - needs.begin());
    };
    auto widest = [&](float lo, float hi) {
        auto fits = [&](int w) {
            const float rate = static_cast<float>(w) / static_cast<float>(runs);
            return rate >= lo - 1e-6f && rate <= hi + 1e-6f;
        };
        if (fits(wins(generous))) return generous;
        int best = -1, bestWidth = -1;
        for (int c = 1; c <= static_cast<int>(needs.size()); ++c) {
            if (!fits(c) || !std::isfinite(needs[static_cast<std::size_t>(c - 1)])) continue;
            const double from = needs[static_cast<std::size_t>(c - 1)];
            const double to = c < static_cast<int>(needs.size()) ? needs[static_cast<std::size_t>(c)] - 1
                                                                 : from + std::max(1.0, from * 0.1);
            if (to < from) continue;
            const int width = static_cast<int>(to - from);
            if (width > bestWidth) {
                bestWidth = width;
                best = static_cast<int>(std::floor((from + to) / 2.0));
            }
        }
        return best;
    };
    auto [lo, hi] = InnerBand(p, runs);
    int best = widest(lo, hi);
    // Runs that need the same number of moves win or lose together; then the plan's own band.
    if (best <= 0) best = widest(p.minWinRate, p.maxWinRate);
    return best > 0 ? best : generous;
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

// Runs the levels picked by `which` with seeds 1..K; outcomes per level in seed order.
std::vector<std::vector<AutoplayOutcome>> Measure(const std::vector<Work>& work,
                                                  const std::vector<std::size_t>& which,
                                                  const std::shared_ptr<GameObjectsSet>& catalog,
                                                  const LevelGenSettings& s) {
    std::vector<AutoplayJob> jobs;
    for (std::size_t i : which)
        for (int k = 1; k <= s.measureSeeds; ++k)
            jobs.push_back({static_cast<int>(i), static_cast<unsigned>(k)});
    std::vector<AutoplayOutcome> runs =
        AutoplayMany(ListOf(work, catalog), jobs, s.workers > 0 ? s.workers : AllCores());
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

}  // namespace

bool GenerateLevels(const std::shared_ptr<GameObjectsSet>& catalog, const LevelGenSettings& s,
                    const std::string& listPath, std::ostream& log, std::vector<GeneratedLevelInfo>& info,
                    std::string& error) {
    if (!CheckCanWrite(listPath, error)) return false;
    std::vector<LevelPlan> plan = MakeLevelPlan();
    plan.resize(static_cast<std::size_t>(std::clamp(s.firstLevels, 1, kPlannedLevels)));
    std::vector<Work> work(plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) work[i].plan = plan[i];

    // 1. Boards, measured with a generous limit; the ones the auto-player cannot clear are redone.
    std::vector<std::size_t> pending(plan.size());
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i] = i;
    while (!pending.empty()) {
        for (std::size_t i : pending) {
            Work& w = work[i];
            for (;; ++w.attempt) {
                if (w.attempt >= s.boardAttempts * 3) {
                    error = "level " + std::to_string(w.plan.number) + ": no playable board in " +
                            std::to_string(w.attempt) + " tries";
                    return false;
                }
                w.data = MakeLevelBoard(w.plan, BoardSeed(s.seed, w.plan.number, w.attempt),
                                        w.plan.timed ? kGenerousSeconds : kGenerousMoves);
                std::string fault = Load(w, *catalog);
                if (fault.empty()) break;
                log << "level " << w.plan.number << ": board " << w.attempt << " rejected: " << fault << '\n';
            }
        }
        auto results = Measure(work, pending, catalog, s);
        std::vector<std::size_t> again;
        for (std::size_t j = 0; j < pending.size(); ++j) {
            Work& w = work[pending[j]];
            std::vector<double> used, needs;
            for (const AutoplayOutcome& o : results[j]) {
                const double u = w.plan.timed ? kGenerousSeconds - o.timeLeft : kGenerousMoves - o.movesLeft;
                if (o.won) used.push_back(u);
                needs.push_back(o.won ? u : std::numeric_limits<double>::infinity());
            }
            const bool lastTry = w.attempt + 1 >= s.boardAttempts;
            if (static_cast<int>(used.size()) < s.measureSeeds && !(lastTry && !used.empty())) {
                log << "level " << w.plan.number << ": board " << w.attempt << " won " << used.size() << "/"
                    << s.measureSeeds << " with room to spare, another board\n";
                ++w.attempt;
                if (w.attempt >= s.boardAttempts * 3) {
                    error = "level " + std::to_string(w.plan.number) +
                            ": the auto-player clears none of its boards";
                    return false;
                }
                again.push_back(pending[j]);
                continue;
            }
            std::sort(used.begin(), used.end());
            // The need of a slower-than-usual game: three quarters of the wins took no more.
            const double need = used[std::min(used.size() - 1, used.size() * 3 / 4)];
            const double minNeed = w.plan.minNeed * (w.plan.timed ? 3.0 : 1.0);
            const double maxNeed = w.plan.maxNeed * (w.plan.timed ? 3.0 : 1.0);
            if ((need < minNeed || need > maxNeed) && !lastTry) {
                log << "level " << w.plan.number << ": board " << w.attempt << " needs " << need
                    << (w.plan.timed ? " s" : " moves") << ", another board\n";
                ++w.attempt;
                again.push_back(pending[j]);
                continue;
            }
            w.limit = LimitFromNeeds(w.plan, needs, need, s.measureSeeds);
            SetLevelLimit(w.data, w.plan.timed, w.limit);
            Load(w, *catalog);
            log << "level " << w.plan.number << ": board " << w.attempt << " needs " << need
                << (w.plan.timed ? " s" : " moves") << ", limit " << w.limit << '\n';
        }
        pending = std::move(again);
    }

    // 2. The limits, nudged until each win rate lies in its band.
    std::vector<std::size_t> tune(plan.size());
    for (std::size_t i = 0; i < tune.size(); ++i) tune[i] = i;
    for (int round = 0; round < s.tuneRounds && !tune.empty(); ++round) {
        auto results = Measure(work, tune, catalog, s);
        std::vector<std::size_t> again;
        for (std::size_t j = 0; j < tune.size(); ++j) {
            Work& w = work[tune[j]];
            int wins = 0;
            for (const AutoplayOutcome& o : results[j]) wins += o.won ? 1 : 0;
            w.winRate = static_cast<float>(wins) / static_cast<float>(s.measureSeeds);
            w.measured = true;
            const float lo = w.plan.minWinRate, hi = w.plan.maxWinRate;
            const bool low = w.winRate < lo - 1e-6f;
            const bool high = w.winRate > hi + 1e-6f;
            if (!low && !high) continue;
            const int step = w.plan.timed ? kSecondsStep : 1;
            const int before = w.limit;
            w.limit = low ? std::max(w.limit + step, RoundLimit(w.plan.timed, w.limit * 1.12))
                          : std::max(step, std::min(w.limit - step, RoundLimit(w.plan.timed, w.limit * 0.9)));
            SetLevelLimit(w.data, w.plan.timed, w.limit);
            Load(w, *catalog);
            log << "level " << w.plan.number << ": won " << wins << "/" << s.measureSeeds << ", limit "
                << before << " -> " << w.limit << '\n';
            again.push_back(tune[j]);
        }
        tune = std::move(again);
    }
    if (!tune.empty()) {
        // The last nudge has not been measured yet.
        auto results = Measure(work, tune, catalog, s);
        for (std::size_t j = 0; j < tune.size(); ++j) {
            int wins = 0;
            for (const AutoplayOutcome& o : results[j]) wins += o.won ? 1 : 0;
            work[tune[j]].winRate = static_cast<float>(wins) / static_cast<float>(s.measureSeeds);
        }
    }

    // 3. The files.
    const std::filesystem::path list(listPath);
    const std::filesystem::path dir = list.parent_path() / "levels";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    json names = json::array();
    info.clear();
    for (const Work& w : work) {
        char name[32];
        std::snprintf(name, sizeof name, "level_%03d.json", w.plan.number);
        if (!WriteText(dir / name, LevelText(w.data), error)) return false;
        names.push_back(std::string("levels/") + name);
        const bool inBand = w.winRate >= w.plan.minWinRate - 1e-6f && w.winRate <= w.plan.maxWinRate + 1e-6f;
        info.push_back({w.plan.number, w.attempt + 1, w.plan.timed, w.limit, w.winRate, inBand});
    }
    std::string text = "{\n  \"levels\": [\n";
    for (std::size_t i = 0; i < names.size(); ++i)
        text += "    " + names[i].dump() + (i + 1 < names.size() ? ",\n" : "\n");
    text += "  ],\n  \"unLimited\": false\n}\n";
    return WriteText(list, text, error);
}

}  // namespace qv
