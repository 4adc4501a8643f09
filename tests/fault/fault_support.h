#pragma once
// Runs the real game binary as its own process, the way a player's machine would: with a data
// folder, optionally killed part-way, on a "full disk" (a file-size limit) or as a user who may
// not write the folder. Reads the store it left behind without the game's help.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/sqlite_prefs.h"

namespace qv::fault {

struct RunOptions {
    std::optional<int> killAfterMicros;      // SIGKILL this long after the start
    std::optional<std::uint64_t> fileLimit;  // bytes any file may grow to (writes beyond fail)
    bool unprivileged = false;               // drop root, so folder permissions hold
    std::string binary = QV_BINARY;          // another copy of the game (an installed one)
};

// The exit status when the unprivileged user may not run the game or read its data here.
inline constexpr int kCannotRunUnprivileged = 124;

struct GameRun {
    bool killed = false;
    int status = -1;  // exit status when it ended by itself
    std::string out, err;
    nlohmann::json report;  // the simulator's report when it finished
    double seconds = 0;
};

GameRun RunGame(const std::vector<std::string>& args, const RunOptions& options = {});

// A fresh folder named after the running test, removed when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

// The store the game left in `dataDir`, opened straight from the file (never moved aside).
struct StoredProfile {
    bool opened = false;  // a sound preference file
    std::string problem;  // why not
    std::shared_ptr<SqlitePrefs> store;
    int Int(const std::string& key, int otherwise = 0) const {
        return store ? store->GetInt(key, otherwise) : otherwise;
    }
};
StoredProfile ReadStore(const std::string& dataDir);

// Files in the folder whose names start with `prefix`.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix);
std::string ReadBytes(const std::string& path);

// A level that one straight shot wins, and one that its only move loses, written into `folder`.
std::string WinningLevel(const TempFolder& folder);
std::string LosingLevel(const TempFolder& folder);
std::string StraightShotScript(const TempFolder& folder);

}  // namespace qv::fault
