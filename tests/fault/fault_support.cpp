/*
 * Starts the game in a forked child under the limits a test asks for, gathers what it printed and
 * how it ended, and gives tests the folders, levels and store reader they need around such runs.
 * RunGame forks, Child applies the options and replaces itself with the game, and two Drain
 * threads collect the pipes while the parent waits. Tests usually write their inputs into a
 * TempFolder, pass those paths to RunGame, then inspect the folder through ReadStore or ReadBytes
 * once the process has gone.
 */
#include "fault_support.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/prefs/open_prefs_store.h"

namespace qv::fault {

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

// Parameterized tests carry slashes in both names, so "Limits/FullDisk" becomes "Limits_FullDisk"
// and the result stays a single folder name.
std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "outside";
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

// Only async-signal-safe calls between fork and exec (argv is made before the fork). Pipes, not
// files: a file-size limit must not cut the game's own output.
[[noreturn]] void Child(char* const* argv, const RunOptions& o, int out, int err) {
    ::dup2(out, 1);
    ::dup2(err, 2);
    // The optional is tested, not its value, so a limit of 0 bytes is applied too. Both the
    // ignored signal and the limit survive execv and so hold inside the game.
    if (o.fileLimit) {
        // Writes past the limit then fail with EFBIG as on a full disk, instead of a signal.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(*o.fileLimit), static_cast<rlim_t>(*o.fileLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Groups go first and the user last: after setuid the process no longer has the right to
    // change its groups. A test run that is not root keeps its own user.
    if (o.unprivileged && ::geteuid() == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(125);
        // A checkout in root's own folder is closed to other users.
        if (::access(o.binary.c_str(), X_OK) != 0 || ::access(QV_SOURCE_CONTENT "/catalog.json", R_OK) != 0)
            ::_exit(kCannotRunUnprivileged);
    }
    ::execv(argv[0], argv);
    ::_exit(127);
}

// Reads until every write end of the pipe is closed, retrying when a signal interrupts the read,
// then closes `fd` itself.
std::string Drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    ::close(fd);
    return text;
}

}  // namespace

GameRun RunGame(const std::vector<std::string>& args, const RunOptions& options) {
    GameRun run;
    int out[2], err[2];
    // Close-on-exec drops the original pipe ends in the game, while the copies dup2 makes on 1 and
    // 2 stay open. The readers therefore see the end once those copies are closed.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    // `argv` points into these strings, so `words` must not change or go away before the fork.
    std::vector<std::string> words{options.binary};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) Child(argv.data(), options, out[1], err[1]);
    ::close(out[1]);
    ::close(err[1]);
    // Both pipes are emptied at the same time, since a game blocked on one full pipe would never
    // finish the other. The parent's own write ends had to be closed first, or Drain would wait
    // forever.
    std::thread outReader([&] { run.out = Drain(out[0]); });
    std::thread errReader([&] { run.err = Drain(err[0]); });
    if (pid < 0) ADD_FAILURE() << "fork failed";
    if (options.killAfterMicros) {
        // The game may end before the delay does. It is not reaped until waitpid, so its pid
        // cannot pass to another process, and `killed` then stays false.
        std::this_thread::sleep_for(std::chrono::microseconds(*options.killAfterMicros));
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outReader.join();
    errReader.join();
    // Death by another signal leaves `killed` false and `status` at -1.
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    // Text before the first brace is skipped. Parsing does not throw: bad JSON gives a discarded
    // value, for which is_object() is false.
    if (run.status == 0) {
        auto brace = run.out.find('{');
        if (brace != std::string::npos)
            run.report = nlohmann::json::parse(run.out.substr(brace), nullptr, false);
    }
    return run;
}

// Clears what an aborted earlier run left. The path depends on the test name alone, so a second
// TempFolder in the same test would wipe the first.
TempFolder::TempFolder() : path_(::testing::TempDir() + "qv_fault_" + TestName()) {
    fs::remove_all(path_);
    fs::create_directories(path_);
}

// A test may leave the folder read-only, which would stop the removal, so the owner's rights come
// back first. Errors go to `ec` because a destructor must not throw.
TempFolder::~TempFolder() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

// `name` may contain a subfolder, which must already exist. The temporary stream closes at the end
// of its statement, so the text is written out before the path is returned.
std::string TempFolder::Write(const std::string& name, const std::string& text) const {
    std::string path = File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// `problem` reads "ok" on success. After a failed integrity check `store` is still set, so callers
// must test `opened` before trusting Int().
StoredProfile ReadStore(const std::string& dataDir) {
    StoredProfile p;
    std::string path = dataDir + "/" + kPrefsFileName;
    if (!fs::exists(path)) {
        p.problem = "no store at " + path;
        return p;
    }
    PrefsOpenResult opened = SqlitePrefs::Open(path);
    if (opened.status != PrefsOpenStatus::Ok) {
        p.problem = opened.reason;
        return p;
    }
    p.store = std::move(opened.store);
    p.problem = p.store->IntegrityCheck();
    p.opened = p.problem == "ok";
    return p;
}

// An empty prefix matches every name, and a missing folder gives an empty list. The order is
// whatever the directory iterator yields.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0) found.push_back(name);
    }
    return found;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string WinningLevel(const TempFolder& folder) {
    // A cluster of one colour: the first straight shot clears it.
    return folder.Write("winning_level.json", R"({"vertSize": 8, "horSize": 7, "backGroundNumber": 0,
  "levelMission": {"description": "Pop all", "gameTargetID": 400001, "gameTargetCount": 0, "movesConstrain": 5},
  "cells": [
    {"row": 2, "column": 2, "gridObjects": [{"id": 10}]}, {"row": 2, "column": 3, "gridObjects": [{"id": 10}]},
    {"row": 2, "column": 4, "gridObjects": [{"id": 10}]}, {"row": 3, "column": 2, "gridObjects": [{"id": 10}]},
    {"row": 3, "column": 3, "gridObjects": [{"id": 10}]}, {"row": 4, "column": 3, "gridObjects": [{"id": 10}]}
  ]})");
}

std::string LosingLevel(const TempFolder& folder) {
    // One move on a board that one shot cannot clear.
    return folder.Write("losing_level.json", R"({"vertSize": 8, "horSize": 7, "backGroundNumber": 0,
  "levelMission": {"description": "Pop all", "gameTargetID": 400001, "gameTargetCount": 0, "movesConstrain": 1},
  "cells": [
    {"row": 2, "column": 0, "gridObjects": [{"id": 10}]}, {"row": 2, "column": 1, "gridObjects": [{"id": 11}]},
    {"row": 2, "column": 2, "gridObjects": [{"id": 10}]}, {"row": 2, "column": 3, "gridObjects": [{"id": 11}]},
    {"row": 2, "column": 4, "gridObjects": [{"id": 10}]}, {"row": 2, "column": 5, "gridObjects": [{"id": 11}]},
    {"row": 2, "column": 6, "gridObjects": [{"id": 10}]}, {"row": 3, "column": 0, "gridObjects": [{"id": 11}]},
    {"row": 3, "column": 2, "gridObjects": [{"id": 11}]}, {"row": 3, "column": 4, "gridObjects": [{"id": 11}]}
  ]})");
}

// One entry means one shot, which uses up the single move of LosingLevel.
std::string StraightShotScript(const TempFolder& folder) {
    return folder.Write("straight_shot.json", R"([{"angle": 90}])");
}

}  // namespace qv::fault
