#include "app/app_main.h"

#include <cstdio>
#include <functional>
#include <iostream>

#include "app/flags.h"
#include "app/sim/sim_command.h"
#include "app/game_session.h"
#include "app/validate_command.h"
#include "platform/log.h"

namespace qv {

namespace {

struct Command {
    std::string name;
    std::string usage;
    std::function<int(const std::vector<std::string>&)> run;
};

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"validate", "validate [--catalog FILE] FILE...", RunValidateCommand},
        {"sim",
         "sim --level N|FILE.json [--index K] [--catalog FILE.json] [--seed N] [--script FILE.json]\n"
         "                     [--data-dir DIR] [--frame-time 0.0285] [--max-frames N] [--clock STAMP]",
         RunSimCommand},
    };
    return commands;
}

std::vector<FlagSpec> GameFlags() {
    return {
        {"--help", "", "show this help and exit"},
        {"--version", "", "print the version and exit"},
        {"--data-dir", "DIR", "where saves live (default $XDG_DATA_HOME/qvbubbles)"},
        {"--seed", "N", "seed of the random source (default: from the clock)"},
        {"--log", "", "write debug lines to standard error"},
        {"--headless", "", "run without a window (frames as fast as possible)"},
        {"--frames", "N", "stop after N frames"},
    };
}

void PrintHelp(const Flags& flags) {
    std::cout << "qvbubbles " << QV_VERSION << " - a bubble shooter\n\n"
              << "usage: qvbubbles [flags]\n";
    for (auto& c : Commands()) std::cout << "       qvbubbles " << c.usage << '\n';
    std::cout << "\nflags:\n" << flags.Help()
              << "\nThe data folder can also be set with the QVBUBBLES_DATA_DIR environment variable.\n";
}

}  // namespace

int AppMain(const std::vector<std::string>& args) {
    if (!args.empty()) {
        for (auto& c : Commands()) {
            if (args[0] == c.name) return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
        }
    }
    Flags flags(GameFlags());
    std::string error;
    GameSessionOptions opts;
    long long seed = -1, frames = -1;
    if (!flags.Parse(args, error) || !flags.GetInt("--seed", seed, error) ||
        !flags.GetInt("--frames", frames, error)) {
        std::fprintf(stderr, "qvbubbles: %s\n", error.c_str());
        return 2;
    }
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
    Log::SetDebugEnabled(flags.Has("--log"));
    opts.dataDir = flags.Get("--data-dir");
    opts.seed = seed;
    opts.maxFrames = frames;
    opts.headless = flags.Has("--headless");
    return RunGameSession(opts);
}

}  // namespace qv
