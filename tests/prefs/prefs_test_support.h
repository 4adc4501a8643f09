/*
 * Gives the preference tests a throwaway folder and whole-file read, write and open helpers. A
 * TempDir builds paths inside its folder and deletes the folder when destroyed, so whatever uses
 * those paths must be finished before the TempDir goes.
 */
#pragma once
// Temporary folders and file helpers shared by the preference store tests.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "platform/prefs/sqlite_prefs.h"

namespace qv::test {

// A fresh folder under /tmp, removed with everything in it (permissions restored first).
class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/qv_prefs_XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a
        // writable array, and the result is copied before that array goes out of scope.
        const char* made = ::mkdtemp(pattern);
        path_ = made ? made : "";
    }
    ~TempDir() {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // The iterator reports a folder before descending into it, so restoring its mode here
            // comes in time for the next increment to enter it.
            if (it->is_directory(ec)) ::chmod(it->path().c_str(), 0700);
        }
        ::chmod(path_.c_str(), 0700);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::unique_ptr<SqlitePrefs> OpenOrNull(const std::string& path) {
    return SqlitePrefs::Open(path).store;
}

}  // namespace qv::test
