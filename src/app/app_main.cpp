/*
 * Turns the command line into one sub-command run or one game session and returns the exit status.
 * A first argument that names a row of the command table hands the rest of the line to that row's
 * function. Any other line is read as game flags, checked in stages and copied into the session
 * options. The first bad flag prints one line on standard error and gives status 2 before the
 * session starts.
 */
#include "app/app_main.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>

#include "app/autoplay_command.h"
#include "app/edit_command.h"
#include "app/flags.h"
#include "app/game_session.h"
#include "app/icon_command.h"
#include "app/level_gen_command.h"
#include "app/level_sheet_command.h"
#include "app/services_session.h"
#include "app/sim/sim_command.h"
#include "app/validate_command.h"
#include "platform/log.h"
#include "platform/render_path.h"

namespace qv {

namespace {

// One row of the command table. The usage text is printed straight after the program name, so it
// begins with the command's own name, and a usage that runs over two lines carries its own
// indentation. What run returns becomes the exit status of the process.
struct Command {
    std::string name;
    std::string usage;
    std::function<int(const std::vector<std::string>&)> run;
};

// Built on the first call and kept for the life of the process, so references to its rows stay
// valid. The order here is the order in the help text.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"validate", "validate [--catalog FILE] FILE...", RunValidateCommand},
        {"icon", "icon FILE.png [--size N]", RunIconCommand},
        {"autoplay",
         "autoplay --level N|A-B|all|FILE.json [--seeds K|A-B] [--skill careful|casual|exact] [--jobs N]\n"
         "                     [--check-plan] [--markdown] [--json]",
         RunAutoplayCommand},
        {"level-gen",
         "level-gen --seed N --out FILE.json [--seeds K] [--jobs N] [--first N] [--only LIST] [--sketch] "
         "[--quiet]",
         RunLevelGenCommand},
        {"level-sheet",
         "level-sheet --out FILE.png [--levels FILE] [--first N] [--count N] [--columns N] [--tile PX]",
         RunLevelSheetCommand},
        {"sim",
         "sim --level N|FILE.json [--index K] [--catalog FILE.json] [--seed N] [--script FILE.json]\n"
         "                     [--data-dir DIR] [--frame-time 0.0285] [--max-frames N] [--clock STAMP]",
         RunSimCommand},
        {"edit", "edit [--catalog FILE] [--level N] [--ui-script FILE.json] [FILE]", RunEditCommand},
    };
    return commands;
}

// Each row holds a flag, the placeholder for its value and its help text; switches leave the
// placeholder empty. Flags are looked up by their text, so a name changed here must change in
// AppMain too.
std::vector<FlagSpec> GameFlags() {
    return {
        {"--help", "", "show this help and exit"},
        {"--version", "", "print the version and exit"},
        {"--data-dir", "DIR", "where saves live (default $XDG_DATA_HOME/qvbubbles)"},
        {"--seed", "N", "seed of the random source (default: from the clock)"},
        {"--log", "", "write debug lines to standard error"},
        {"--headless", "", "run without a window (frames as fast as possible)"},
        {"--frames", "N", "stop after N frames"},
        {"--level", "N", "open level N (1, 2, ...) straight away, without the title and the map"},
        {"--play-script", "FILE.json", "play a simulator script with real input events"},
        {"--ui-script", "FILE.json", "play keys, clicks and screenshots from the first frame (see README)"},
        {"--screenshot", "FILE.png", "save one frame as PNG"},
        {"--screenshot-after", "SECONDS", "when to save it (default 1)"},
        {"--quit-after", "SECONDS", "close the game after that long"},
        {"--bench-frames", "N",
         "run N frames and print the work time of each (without the wait for the frame cap)"},
        {"--no-sound", "", "play without sound and music"},
        {"--renderer", "auto|software|gpu",
         "how frames are drawn: the GPU when one is found (default), the software frame buffer, or the GPU "
         "renderer"},
        {"--symbols", "", "draw a symbol on each bubble colour"},
        // Outside services.
        {"--ads", "local|off|fail-once", "advertisements: our own (default), none, or first loads failing"},
        {"--analytics", "file|stdout|off",
         "analytics events: to analytics.jsonl in the data folder (default), stdout, or off"},
    };
}

// Puts the first broken range into error and reports success by finding error empty, so a text
// already in error on entry would count as a failure.
bool CheckRanges(long long level, double shotAfter, double quitAfter, long long benchFrames,
                 std::string& error) {
    // The values that stand for an absent flag have to pass: level 0 and a quit time of exactly
    // -1. A quit time of -0.5 or -2 is refused.
    if (level < 0 || level > 100000)
        error = "flag --level needs a level number from 1";
    else if (shotAfter < 0)
        error = "flag --screenshot-after needs 0 or more seconds";
    else if (quitAfter < -1 || (quitAfter < 0 && quitAfter != -1))
        error = "flag --quit-after needs 0 or more seconds";
    else if (benchFrames < 0)
        error = "flag --bench-frames needs 0 or more frames";
    return error.empty();
}

void PrintHelp(const Flags& flags) {
    std::cout << "qvbubbles " << QV_VERSION << " - a bubble shooter\n\n"
              << "usage: qvbubbles [flags]\n";
    // The seven leading spaces match the width of "usage: ", which lines the commands up under the
    // first usage line.
    for (auto& c : Commands()) std::cout << "       qvbubbles " << c.usage << '\n';
    std::cout << "\nflags:\n"
              << flags.Help()
              << "\nThe data folder can also be set with the QVBUBBLES_DATA_DIR environment variable.\n";
}

}  // namespace

// Expects the arguments without the program name, because args[0] is compared with the command
// names.
int AppMain(const std::vector<std::string>& args) {
    if (!args.empty()) {
        for (auto& c : Commands()) {
            // Only the first argument is compared, and only as a whole word. In "--seed 3
            // validate" the command comes too late and is reported below as unknown.
            if (args[0] != c.name) continue;
            std::vector<std::string> rest(args.begin() + 1, args.end());
            // Asking a sub-command for help is never a mistake, whatever else is on the line.
            if (std::find(rest.begin(), rest.end(), "--help") != rest.end() ||
                std::find(rest.begin(), rest.end(), "-h") != rest.end()) {
                std::cout << "usage: qvbubbles " << c.usage << '\n';
                return 0;
            }
            return c.run(rest);
        }
    }
    Flags flags(GameFlags());
    std::string error;
    GameSessionOptions opts;
    // These starting values are the defaults for flags that are not given.
    long long seed = -1, frames = -1, level = 0, benchFrames = 0;
    double shotAfter = 1.0, quitAfter = -1.0;
    // The chain stops at the first failure, so error describes that one problem, and the ranges
    // are checked only after every number has been read.
    if (!flags.Parse(args, error) || !flags.GetInt("--seed", seed, error) ||
        !flags.GetInt("--frames", frames, error) || !flags.GetInt("--level", level, error) ||
        !flags.GetInt("--bench-frames", benchFrames, error) ||
        !flags.GetFloat("--screenshot-after", shotAfter, error) ||
        !flags.GetFloat("--quit-after", quitAfter, error) ||
        !CheckRanges(level, shotAfter, quitAfter, benchFrames, error)) {
        std::fprintf(stderr, "qvbubbles: %s\n", error.c_str());
        return 2;
    }
    // Outside services.
    if (!ParseServiceFlags(flags, opts.services, error)) {
        std::fprintf(stderr, "qvbubbles: %s\n", error.c_str());
        return 2;
    }
    // Tested ahead of --help, so an unknown word followed by --help gives the error and status 2,
    // not the help text.
    if (!flags.Positional().empty()) {
        std::fprintf(stderr, "qvbubbles: unknown command '%s' (see --help)\n", flags.Positional()[0].c_str());
        return 2;
    }
    if (flags.Has("--help")) {
        PrintHelp(flags);
        return 0;
    }
    if (flags.Has("--version")) {
        std::cout << "qvbubbles " << QV_VERSION << '\n';
        return 0;
    }
    // An absent flag goes through the same parser as the word auto. This stands after --help and
    // --version, so a wrong renderer name does not block either of them.
    if (auto path = ParseRenderPath(flags.Get("--renderer", "auto"))) {
        opts.renderPath = *path;
    } else {
        std::fprintf(stderr, "qvbubbles: flag --renderer needs auto, software or gpu, not '%s'\n",
                     flags.Get("--renderer").c_str());
        return 2;
    }
    // Set before the session runs, so its first log lines already follow the flag.
    Log::SetDebugEnabled(flags.Has("--log"));
    opts.dataDir = flags.Get("--data-dir");
    opts.seed = seed;
    opts.maxFrames = frames;
    opts.headless = flags.Has("--headless");
    // The cast loses nothing, because CheckRanges held the level to at most 100000.
    opts.level = static_cast<int>(level);
    opts.playScript = flags.Get("--play-script");
    opts.uiScript = flags.Get("--ui-script");
    opts.screenshotPath = flags.Get("--screenshot");
    opts.screenshotAfter = shotAfter;
    opts.quitAfter = quitAfter;
    opts.benchFrames = benchFrames;
    opts.sound = !flags.Has("--no-sound");
    opts.colorBlindSymbols = flags.Has("--symbols");
    return RunGameSession(opts);
}

}  // namespace qv
