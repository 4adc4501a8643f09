/*
 * Turns the command line into generator settings, loads the object catalog and passes both to
 * GenerateLevels, which fills the info records that the closing report reads. The number ranges
 * are checked before the catalog is opened, while the --only list is parsed after it, just before
 * generation. With --sketch the command ends early: it prints the planned boards and needs neither
 * an output file nor a catalog.
 */
#include "app/level_gen_command.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/flags.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"
#include "tools/level_gen.h"
#include "tools/level_gen_board.h"
#include "tools/level_sketch.h"

namespace qv {

namespace {
constexpr int kBadInput = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "qvbubbles level-gen: %s\n", message.c_str());
    return kBadInput;
}

// "3,7,12-15": level numbers from 1.
bool ParseOnly(const std::string& text, std::vector<int>& out) {
    std::stringstream in(text);
    std::string part;
    // Each part is one number or a range. 12-15 splits at index 2 into a = 12 and b = 15 and adds
    // 12, 13, 14 and 15. An empty part, as in 3,,7, makes stoi throw, which refuses the whole
    // list.
    while (std::getline(in, part, ',')) {
        const auto dash = part.find('-');
        try {
            std::size_t used = 0;
            const int a = std::stoi(part.substr(0, dash), &used);
            // stoi stops without complaint at the first character it can't use, so the count it
            // read is compared with the length of the piece: 3x reads one character of two and is
            // refused.
            if (used != (dash == std::string::npos ? part.size() : dash)) return false;
            int b = a;
            if (dash != std::string::npos) {
                b = std::stoi(part.substr(dash + 1), &used);
                if (used != part.size() - dash - 1) return false;
            }
            // Together the three tests keep both ends within the plan. Numbers from earlier parts
            // stay in out when a later part fails, so out means nothing after false. Repeats are
            // kept: 3,3 adds 3 twice.
            if (a < 1 || b > kPlannedLevels || a > b) return false;
            for (int n = a; n <= b; ++n) out.push_back(n);
        } catch (const std::exception&) {
            return false;
        }
    }
    // Empty text has no parts at all, so it ends here as a failure.
    return !out.empty();
}

// Every design of the plan as rows of text, without playing any: for reading the boards.
int PrintSketches(long long seed) {
    for (const LevelPlan& p : MakeLevelPlan()) {
        std::cout << "level " << p.number << " (" << ToString(p.goal) << (p.timed ? ", timed" : "")
                  << "): " << p.idea << '\n';
        // Each board gets its own seed from the run's seed and the level number, in unsigned
        // 64-bit arithmetic that wraps on overflow. Seed 1 and level 3 give 1000003 + 23757 =
        // 1023760.
        for (const std::string& row :
             DesignBoard(p.design, static_cast<std::uint64_t>(seed) * 1000003ull +
                                       static_cast<std::uint64_t>(p.number) * 7919ull)
                 .Text())
            std::cout << "    " << row << '\n';
    }
    return 0;
}
}  // namespace

int RunLevelGenCommand(const std::vector<std::string>& args) {
    Flags flags({{"--seed", "N", "seed of the boards (default 1)"},
                 {"--out", "FILE.json", "level list to write; the levels go to levels/ beside it"},
                 {"--catalog", "FILE.json", "object catalog (default: the shipped one)"},
                 {"--seeds", "K", "careful-player runs per board on the tuning seeds (default 40)"},
                 {"--jobs", "N", "child processes at once (default: every core)"},
                 {"--first", "N", "only the first N levels of the plan (default all 140)"},
                 {"--only", "LIST", "design and tune only these levels (3,7,12-15); keep the other files"},
                 {"--sketch", "", "print every design as text and play none"},
                 {"--quiet", "", "no progress lines"}});
    std::string error;
    long long seed = 1, seeds = kTuneSeeds, jobs = 0, first = kPlannedLevels;
    if (!flags.Parse(args, error) || !flags.GetInt("--seed", seed, error) ||
        !flags.GetInt("--seeds", seeds, error) || !flags.GetInt("--jobs", jobs, error) ||
        !flags.GetInt("--first", first, error))
        return Fail(error);
    if (!flags.Positional().empty()) return Fail("unexpected argument '" + flags.Positional()[0] + "'");
    if (flags.Has("--sketch")) return PrintSketches(seed);
    if (!flags.Has("--out")) return Fail("--out FILE.json is required (the level list to write)");
    if (seed < 0) return Fail("flag --seed must be 0 or more");
    if (seeds < 1 || seeds > 200) return Fail("flag --seeds must be from 1 to 200");
    // Checked only when the flag is given, because the default of 0 lies outside this range and
    // has to reach the generator as it is.
    if (flags.Has("--jobs") && (jobs < 1 || jobs > 256)) return Fail("flag --jobs must be from 1 to 256");
    if (first < 1 || first > kPlannedLevels)
        return Fail("flag --first must be from 1 to " + std::to_string(kPlannedLevels));

    std::string catalogPath = flags.Get("--catalog");
    if (catalogPath.empty()) {
        std::string content = DefaultContentDir();
        if (content.empty()) return Fail("no content/catalog.json found; pass --catalog FILE");
        catalogPath = content + "/catalog.json";
    }
    auto catalog = LoadCatalogFile(catalogPath);
    if (!catalog) return Fail(catalog.error());

    // The range checks above make these casts lossless: the seed is not negative and the other
    // values fit an int.
    LevelGenSettings s;
    s.seed = static_cast<std::uint64_t>(seed);
    s.measureSeeds = static_cast<int>(seeds);
    s.workers = static_cast<int>(jobs);
    s.firstLevels = static_cast<int>(first);
    if (flags.Has("--only") && !ParseOnly(flags.Get("--only"), s.only))
        return Fail("flag --only needs level numbers from 1 to " + std::to_string(kPlannedLevels) +
                    " such as 3,7,12-15, got '" + flags.Get("--only") + "'");
    std::ostringstream quiet;
    // The generator needs a stream either way; with --quiet it writes into a string that is never
    // printed.
    std::ostream& log = flags.Has("--quiet") ? static_cast<std::ostream&>(quiet) : std::cerr;
    std::vector<GeneratedLevelInfo> info;
    if (!GenerateLevels(catalog.value(), s, flags.Get("--out"), log, info, error)) return Fail(error);
    int outside = 0;
    // A level outside its band is listed and counted. winRate is a fraction, so 0.42 prints as
    // 42%.
    for (const GeneratedLevelInfo& i : info) {
        if (i.inBand) continue;
        ++outside;
        std::cout << "level " << i.number << ": tuning win rate " << i.winRate * 100
                  << "% stays outside its band\n";
    }
    std::cout << "wrote " << info.size() << " levels to " << flags.Get("--out") << '\n';
    return outside > 0 ? 1 : 0;
}

}  // namespace qv
