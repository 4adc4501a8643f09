#include "platform/prefs/open_prefs_store.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/log.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/prefs/unsaved_prefs.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

// SQLite keeps a file's unfinished writes beside it under these suffixes; they belong to the file
// and must move with it, or a fresh file would pick up the damaged one's log.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// A name next to the file that is not taken yet, even when two damaged files meet in one second.
std::string AsideName(const std::string& path) {
    std::string base = path + ".damaged-" + UtcStamp();
    std::string name = base;
    std::error_code ec;
    for (int n = 1; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n)
        name = Log::Concat(base, "-", n);
    return name;
}

// Moves the file and its companions aside; empty on success, else why it failed.
std::string MoveAside(const std::string& path, const std::string& aside) {
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return ec.message();
    for (const char* suffix : kCompanionSuffixes) {
        std::string companion = path + suffix;
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, aside + suffix, ec);
        if (ec) return Log::Concat(companion, ": ", ec.message());
    }
    return {};
}

// The first of the store and its companions that is a symbolic link, or empty. Saving through a
// link would write wherever it points (another program's file, someone else's folder).
std::string LinkAmong(const std::string& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) return path;
    for (const char* suffix : kCompanionSuffixes)
        if (fs::is_symlink(path + suffix, ec)) return path + suffix;
    return {};
}

// Playing on without saving still shows the progress saved earlier, when the file can be read.
std::unique_ptr<PrefsStore> Unsaved(const std::string& path, const std::string& reason, bool readSaved) {
    auto store = std::make_unique<UnsavedPrefs>();
    std::error_code ec;
    bool loaded = readSaved && fs::is_regular_file(path, ec) && SqlitePrefs::ReadSaved(path, *store);
    Log::Error("preferences: cannot save to ", path, ": ", reason, "; playing on without saving",
               loaded ? ", starting from the progress saved there" : "", " (changes will be lost on exit)");
    return store;
}

}  // namespace

std::unique_ptr<PrefsStore> OpenPrefsStore(const std::string& dataDir) {
    std::string folder = dataDir.empty() ? std::string(".") : dataDir;
    std::string path = (fs::path(folder) / kPrefsFileName).string();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return Unsaved(path, "cannot create the folder " + folder + " (" + ec.message() + ")", false);

    // SQLite's own message for this case names the wrong cause (its read-only retry's "no such file").
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return Unsaved(path, "the folder " + folder + " is not writable (" + std::strerror(errno) + ")",
                       true);

    if (std::string link = LinkAmong(path); !link.empty())
        return Unsaved(path, link + " is a symbolic link, and the game does not save through links",
                       link != path);

    PrefsOpenResult opened = SqlitePrefs::Open(path);
    if (opened.status == PrefsOpenStatus::Damaged) {
        std::string aside = AsideName(path);
        if (std::string failed = MoveAside(path, aside); !failed.empty())
            return Unsaved(path, opened.reason + ", and it cannot be moved aside (" + failed + ")", false);
        Log::Warn("preferences: ", path, " is damaged (", opened.reason, "); moved it to ", aside,
                  " and starting with fresh preferences");
        opened = SqlitePrefs::Open(path);
    }
    if (opened.status != PrefsOpenStatus::Ok) return Unsaved(path, opened.reason, true);
    return std::move(opened.store);
}

}  // namespace qv
