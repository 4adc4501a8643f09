#pragma once
// The preference store kept in one SQLite file. Reads come from a copy in memory loaded at open;
// every set or delete is committed to the file before it returns, and a batch is one transaction.
// When a write cannot reach the disk the store says so once, keeps the value in memory and stops
// saving (CanSave() turns false); the file then holds the state before the failing batch.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/memory_prefs.h"
#include "platform/prefs.h"

namespace qv {

class SqlitePrefs;

enum class PrefsOpenStatus {
    Ok,
    Damaged,      // not a SQLite file, not our schema, or failing its integrity check: move it aside
    Unavailable,  // cannot be opened or written (permissions, full disk, locked): keep it as it is
};

struct PrefsOpenResult {
    std::unique_ptr<SqlitePrefs> store;  // set only when status is Ok
    PrefsOpenStatus status = PrefsOpenStatus::Unavailable;
    std::string reason;  // why it is not Ok, for the log
};

class SqlitePrefs final : public PrefsStore {
public:
    // Opens the file, creating it and its table when missing. Never throws.
    static PrefsOpenResult Open(const std::string& path);
    // Copies what a file holds into a store without writing to the file or beside it, for a run
    // that cannot save (read-only folder). False when nothing could be read.
    static bool ReadSaved(const std::string& path, MemoryPrefs& into);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool CanSave() const override { return canSave_; }
    void BeginBatch() override;
    void EndBatch() override;
    void CancelBatch() override;

    const std::string& Path() const { return path_; }
    // "ok" when the file is sound, else the first problem found; for diagnostics and tests.
    std::string IntegrityCheck() const;
    // Every key with its value as loaded and written since, for diagnostics and tests.
    const std::map<std::string, MemoryPrefs::Value>& Values() const { return cache_.Values(); }
    // Called after each statement that reaches the file: a write outside a batch, each write
    // inside one, and a batch's commit. Tests use it to stop the program at every write in turn.
    void SetAfterWriteHook(std::function<void()> hook) { afterWrite_ = std::move(hook); }

private:
    struct Connection;

    SqlitePrefs(std::string path, std::unique_ptr<Connection> connection);
    // After a statement: an empty error counts as a write that reached the file.
    void Saved(const char* what, const std::string& error);
    // A failed write is reported once; the store then stops saving and keeps values in memory.
    void Report(const char* what, const std::string& error);
    void RollBack();

    std::string path_;
    std::unique_ptr<Connection> connection_;
    MemoryPrefs cache_;
    bool canSave_ = true;
    int batchDepth_ = 0;
    bool inTransaction_ = false;
    bool cancelled_ = false;
    std::function<void()> afterWrite_;
};

}  // namespace qv
