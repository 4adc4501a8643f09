/*
 * Plays a batch of level runs in forked child processes, a limited number at a time, and returns
 * one outcome per job in job order. A child plays its level, writes the outcome as JSON text into
 * a pipe and exits; the parent reads the pipe to its end, reaps the child and rebuilds the
 * outcome. A run that dies spoils only its own slot, which then holds a failure word as its
 * result.
 */
#include "tools/autoplay_pool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace qv {

using nlohmann::json;

json OutcomeJson(const AutoplayOutcome& o) {
    return {{"index", o.index},
            {"seed", o.seed},
            {"result", o.result},
            {"won", o.won},
            {"timed", o.timed},
            {"movesLeft", o.movesLeft},
            {"timeLeft", o.timeLeft},
            {"score", o.score},
            {"stars", o.stars},
            {"frames", o.frames},
            {"shots", o.stats.shots},
            {"swaps", o.stats.swaps},
            {"boostersUsed", o.stats.boostersUsed},
            {"decisions", o.stats.decisions},
            {"offAim", o.stats.offAim},
            {"outsideCone", o.stats.outsideCone},
            {"slowestMs", o.stats.slowestDecisionMs},
            {"totalMs", o.stats.totalDecisionMs}};
}

namespace {

// Needs the same keys that OutcomeJson writes: at() throws on a missing one, and AutoplayMany then
// reports the run as Crashed.
AutoplayOutcome FromJson(const json& j) {
    AutoplayOutcome o;
    o.index = j.at("index");
    o.seed = j.at("seed");
    o.result = j.at("result");
    o.won = j.at("won");
    o.timed = j.at("timed");
    o.movesLeft = j.at("movesLeft");
    o.timeLeft = j.at("timeLeft");
    o.score = j.at("score");
    o.stars = j.at("stars");
    o.frames = j.at("frames");
    o.stats.shots = j.at("shots");
    o.stats.swaps = j.at("swaps");
    o.stats.boostersUsed = j.at("boostersUsed");
    o.stats.decisions = j.at("decisions");
    o.stats.offAim = j.at("offAim");
    o.stats.outsideCone = j.at("outsideCone");
    o.stats.slowestDecisionMs = j.at("slowestMs");
    o.stats.totalDecisionMs = j.at("totalMs");
    return o;
}

// Runs in the child. A write may take only part of the text, hence the loop; on an error the exit
// code 3 tells the parent to discard the run.
void WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n <= 0) _exit(3);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

int AllCores() {
    // hardware_concurrency() may return 0 when the count is unknown.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<AutoplayOutcome> AutoplayMany(const std::shared_ptr<GameConstructSet>& levels,
                                          const std::vector<AutoplayJob>& jobs, int workers,
                                          const AutoplayRunSettings& settings) {
    struct Child {
        pid_t pid;
        int fd;
        std::size_t job;
    };
    std::vector<AutoplayOutcome> results(jobs.size());
    auto failed = [&](std::size_t k, const char* why) {
        results[k] = {};
        results[k].index = jobs[k].index;
        results[k].seed = jobs[k].seed;
        results[k].result = why;
    };
    std::vector<Child> running;
    std::size_t next = 0;
    workers = std::max(1, workers);
    while (next < jobs.size() || !running.empty()) {
        // Tops up to the worker limit before each read: with 5 jobs and 2 workers, jobs 0 and 1
        // start, 0 is read, 2 starts, 1 is read, and so on.
        while (next < jobs.size() && static_cast<int>(running.size()) < workers) {
            int fds[2];
            if (pipe(fds) != 0) {
                failed(next++, "NoProcess");
                continue;
            }
            // Text still buffered at the fork would be copied into the child and could be printed
            // twice.
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                WriteAll(
                    fds[1],
                    OutcomeJson(AutoplayLevel(levels, jobs[next].index, jobs[next].seed, settings)).dump());
                // Skips the exit handlers and static destructors inherited from the parent.
                _exit(0);
            }
            // While the parent held this end open, the read below would never see the end of the
            // pipe.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                failed(next, "NoProcess");
            } else {
                running.push_back({pid, fds[0], next});
            }
            ++next;
        }
        // Happens when the last jobs could not be started; front() needs an element.
        if (running.empty()) continue;
        // Oldest first: the children finish in about the order they started, and a pipe holds a
        // whole outcome, so no child waits on us while we read another.
        Child c = running.front();
        running.erase(running.begin());
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = read(c.fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
        close(c.fd);
        int status = 0;
        waitpid(c.pid, &status, 0);
        // With exceptions off, empty or cut-off text gives a discarded value instead of a throw.
        json r = json::parse(text, nullptr, false);
        if (r.is_discarded() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            failed(c.job, "Crashed");
            continue;
        }
        try {
            results[c.job] = FromJson(r);
        } catch (const json::exception&) {
            failed(c.job, "Crashed");
        }
    }
    return results;
}

}  // namespace qv
