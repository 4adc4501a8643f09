// The preference file sits in the player's folder where anything may change it. Whatever it
// holds — rows of any type written by something else, or bytes that are no database at all —
// the store opens, reads every key without fault, and a value set afterwards survives a reopen.
// The first byte picks between rows and raw bytes.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/prefs/open_prefs_store.h"

namespace {

namespace fs = std::filesystem;

const std::string& Folder() {
    static const std::string folder = [] {
        // In memory where the system offers it: every input writes and reopens a database.
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "qv-fuzz-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(folder, ec);
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}

std::string FilePath() {
    return Folder() + "/" + qv::kPrefsFileName;
}

void Clear() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder(), ec)) fs::remove_all(entry.path(), ec);
}

// Rows of the store's own table whose types and values are whatever the input says.
std::vector<std::string> WriteRows(FuzzedDataProvider& in) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open(FilePath().c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &s, nullptr);
    while (in.remaining_bytes() > 0 && keys.size() < 64) {
        std::string key = in.ConsumeRandomLengthString(32);
        keys.push_back(key);
        sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 2, in.ConsumeIntegralInRange<std::int64_t>(-2, 4));
        switch (in.ConsumeIntegralInRange(0, 4)) {
            case 0:
                sqlite3_bind_int64(s, 3, in.ConsumeIntegral<std::int64_t>());
                break;
            case 1:
                sqlite3_bind_double(s, 3, in.ConsumeFloatingPoint<double>());
                break;
            case 2: {
                std::string v = in.ConsumeRandomLengthString(64);
                sqlite3_bind_text(s, 3, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                break;
            }
            case 3: {
                auto v = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(0, 32));
                sqlite3_bind_blob(s, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                sqlite3_bind_null(s, 3);
                break;
        }
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return keys;
}

void ReadEverything(const qv::PrefsStore& store, const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        store.HasKey(key);
        store.GetInt(key, 7);
        store.GetFloat(key, 7.0f);
        store.GetString(key, "seven");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The store reports damaged files on every run; the fuzzer's own output is what matters.
    qv::Log::SetDebugEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Clear();
    std::vector<std::string> keys = {"qvbubbles_coins", "qv_volume", "level_0_stars"};
    FuzzedDataProvider in(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        auto more = WriteRows(in);
        keys.insert(keys.end(), more.begin(), more.end());
    } else {
        std::ofstream(FilePath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    {
        auto store = qv::OpenPrefsStore(Folder());
        if (!store) std::abort();
        ReadEverything(*store, keys);
        if (!store->CanSave()) return 0;
        store->SetInt("qvbubbles_coins", 1234);
        store->SetString(keys.back(), "kept");
    }
    auto again = qv::OpenPrefsStore(Folder());
    ReadEverything(*again, keys);
    if (again->CanSave() && (again->GetString(keys.back()) != "kept" ||
                             (keys.back() != "qvbubbles_coins" && again->GetInt("qvbubbles_coins") != 1234)))
        std::abort();
    return 0;
}
