#pragma once
// Many auto-played runs on every core: each run in its own child process (the runtime's facades
// reach the newest live runtime, so runs never share a process at the same time), at most
// `workers` at once; each outcome comes back as one JSON line through a pipe.

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "tools/autoplay_run.h"

namespace qv {

struct AutoplayJob {
    int index = 0;
    unsigned seed = 1;
};

// Outcomes in the order of `jobs`. A child that dies gives result "Crashed".
std::vector<AutoplayOutcome> AutoplayMany(const std::shared_ptr<GameConstructSet>& levels,
                                          const std::vector<AutoplayJob>& jobs, int workers,
                                          const AutoplayRunSettings& settings = {});

// One outcome as the JSON line a child sends back (and `autoplay --json` prints).
nlohmann::json OutcomeJson(const AutoplayOutcome& o);

// Every core the machine reports, at least one.
int AllCores();

}  // namespace qv
