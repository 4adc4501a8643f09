/*
 * Keeps preferences in one SQLite table and mirrors them in cache_, which answers the reads.
 * Opening runs CheckExisting(), Configure(), statement preparation and Load() in that order, so a
 * file is judged before its contents are changed. A set or delete updates cache_ first, then runs
 * a prepared statement and hands the outcome to Saved(); a failure goes on to Report(), which ends
 * saving for the rest of the run. Nested batches share one transaction, counted by batchDepth_,
 * while inTransaction_ tells whether it is still open. ReadSaved() reuses the check and the load
 * on a read-only connection of its own.
 */
#include "platform/prefs/sqlite_prefs.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/storage_flush.h"

namespace qv {

namespace {

// Another connection's lock is waited for up to one second. A write that still finds the file
// locked then fails like any other and ends saving for the run.
constexpr int kBusyTimeoutMs = 1000;
constexpr const char* kTableName = "prefs";

// Stored in the type column; the value column keeps the matching SQLite type.
enum StoredType : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

constexpr const char* kCreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
// Setting an existing key replaces type and value together, so a key that changes from int to
// string keeps one row whose two columns agree.
constexpr const char* kUpsertSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM prefs";
// IMMEDIATE takes the write lock at once, so a locked file shows up in BeginBatch() and not
// halfway through the batch.
constexpr const char* kBeginSql = "BEGIN IMMEDIATE";
constexpr const char* kCommitSql = "COMMIT";
constexpr const char* kRollbackSql = "ROLLBACK";
constexpr const char* kLoadSql = "SELECT key, type, value FROM prefs";
constexpr const char* kTablesSql = "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name";
constexpr const char* kColumnsSql = "SELECT name FROM pragma_table_info(?1) ORDER BY cid";

// Call this before any other SQLite call on the connection: the message and the system errno
// describe the latest failure. Without a connection only the general text for rc is available.
std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The system's reason is only current after a failure that came from the system.
    int primary = rc & 0xff;
    bool fromSystem = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_FULL;
    if (int sys = db && fromSystem ? sqlite3_system_errno(db) : 0; sys != 0)
        text += Log::Concat(" (", std::strerror(sys), ")");
    return text;
}

// The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff
// gives 10, SQLITE_IOERR, hence Unavailable. OpenPrefsStore() moves a file aside when it is
// Damaged, so a full disk or a lock must not be classed as that.
PrefsOpenStatus Classify(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? PrefsOpenStatus::Damaged
                                                                 : PrefsOpenStatus::Unavailable;
}

std::string ColumnString(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    // The length comes from SQLite, so text with a zero byte inside comes back whole. It is asked
    // for after the text, because fetching the text may convert the value and change its size.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string need not outlive the call.
bool BindString(sqlite3_stmt* s, int index, const std::string& text) {
    return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

}  // namespace

// Owns the handle and its statements, so an early return from Open() releases whatever was made so
// far; SQLite accepts null for the rest.
struct SqlitePrefs::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_finalize(removeAll);
        sqlite3_finalize(begin);
        sqlite3_finalize(commit);
        sqlite3_finalize(rollback);
        sqlite3_close_v2(db);
    }

    // Steps a statement whose parameters are bound (bindOk says whether binding worked) to its
    // end and makes it ready for reuse. Empty on success, else what went wrong.
    std::string Run(sqlite3_stmt* s, bool bindOk) {
        std::string error;
        // Callers chain their binds with &&, so after a failed bind no later call has replaced its
        // error code, and the statement is not stepped with parameters missing.
        int rc = bindOk ? sqlite3_step(s) : sqlite3_errcode(db);
        if (rc != SQLITE_DONE) error = ErrorText(db, rc);
        // The error text is taken before this reset. Without the reset, SQLite would refuse the
        // next bind on a statement that has been stepped.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return error;
    }

    int Prepare(const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    }
};

namespace {

PrefsOpenResult Failure(PrefsOpenStatus status, std::string reason) {
    PrefsOpenResult result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

PrefsOpenResult Passed() {
    return Failure(PrefsOpenStatus::Ok, "");
}

// Builds the text while the connection is still open; Open() closes it when it returns the
// failure.
PrefsOpenResult Failure(sqlite3* db, int rc, const char* step) {
    return Failure(Classify(rc), Log::Concat(step, ": ", ErrorText(db, rc)));
}

// Reads the first column of every row; rc receives the final result code.
std::vector<std::string> Rows(sqlite3* db, const char* sql, const char* param, int& rc) {
    std::vector<std::string> rows;
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK && param) rc = sqlite3_bind_text(s, 1, param, -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) rows.push_back(ColumnString(s, 0));
        // SQLITE_DONE is the normal end, folded into SQLITE_OK so that callers test for one value.
        // After an error midway, the rows read so far are still returned.
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    return rows;
}

// Checks the file before anything is written to it. needsTable is set for a new, empty file.
PrefsOpenResult CheckExisting(sqlite3* db, bool& needsTable) {
    int rc = SQLITE_OK;
    auto integrity = Rows(db, "PRAGMA integrity_check", nullptr, rc);
    if (rc != SQLITE_OK) return Failure(db, rc, "integrity check");
    // A sound file answers with the single row "ok"; otherwise the rows describe problems, and the
    // first one becomes the reason.
    if (integrity.empty() || integrity.front() != "ok")
        return Failure(
            PrefsOpenStatus::Damaged,
            "integrity check: " + (integrity.empty() ? std::string("no answer") : integrity.front()));

    auto tables = Rows(db, kTablesSql, nullptr, rc);
    if (rc != SQLITE_OK) return Failure(db, rc, "reading the schema");
    // A file without tables counts as new and skips the column check; Configure() then creates the
    // table.
    needsTable = tables.empty();
    if (needsTable) return Passed();
    // The list must match exactly: a file holding "other" and "prefs" is refused too, and the
    // message names "other", the first by name.
    if (tables != std::vector<std::string>{kTableName})
        return Failure(PrefsOpenStatus::Damaged,
                       "not a preference file (its tables: " + tables.front() + ", ...)");
    auto columns = Rows(db, kColumnsSql, kTableName, rc);
    if (rc != SQLITE_OK) return Failure(db, rc, "reading the schema");
    if (columns != std::vector<std::string>{"key", "type", "value"})
        return Failure(PrefsOpenStatus::Damaged, "not a preference file (unexpected columns)");
    return Passed();
}

PrefsOpenResult Configure(sqlite3* db, bool needsTable) {
    int rc = SQLITE_OK;
    auto mode = Rows(db, "PRAGMA journal_mode = WAL", nullptr, rc);
    if (rc != SQLITE_OK) return Failure(db, rc, "switching to WAL");
    if (mode.empty() || mode.front() != "wal")
        Log::Debug("preferences: journal mode stays ", mode.empty() ? "" : mode.front());
    // WAL mode is recorded in the file, but this setting lasts only as long as the connection, so
    // it is made at every open.
    rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc, "setting synchronous");
    if (needsTable) {
        rc = sqlite3_exec(db, kCreateTableSql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Failure(db, rc, "creating the table");
    }
    return Passed();
}

// Copies every well-formed row into the cache; a row written by something else is skipped.
int Load(sqlite3* db, MemoryPrefs& cache) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, kLoadSql, -1, &s, nullptr);
    int skipped = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        // The loop goes on only from SQLITE_OK, so the row code is cleared here. After the loop rc
        // holds SQLITE_DONE or the error that ended it.
        rc = SQLITE_OK;
        std::string key = ColumnString(s, 0);
        int valueType = sqlite3_column_type(s, 2);
        switch (sqlite3_column_int(s, 1)) {
            case kStoredInt: {
                sqlite3_int64 v = sqlite3_column_int64(s, 2);
                // A value outside int is skipped, not cut down: 2147483648 would otherwise turn
                // into a different number.
                if (valueType == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX) {
                    cache.SetInt(key, static_cast<int>(v));
                    continue;
                }
                break;
            }
            case kStoredFloat:
                // SQLite keeps a NaN as NULL.
                if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
                    // A whole number stored as INTEGER is accepted as well, so 3 loads as 3.0f.
                    cache.SetFloat(key, static_cast<float>(sqlite3_column_double(s, 2)));
                    continue;
                }
                if (valueType == SQLITE_NULL) {
                    cache.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
                    continue;
                }
                break;
            case kStoredString:
                if (valueType == SQLITE_TEXT) {
                    cache.SetString(key, ColumnString(s, 2));
                    continue;
                }
                break;
            default:
                break;
        }
        // Reached only through break: the accepted cases use continue, which goes straight to the
        // next row. A skipped row stays in the file.
        ++skipped;
    }
    sqlite3_finalize(s);
    if (skipped > 0) Log::Warn("preferences: ignored ", skipped, " unreadable entries");
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// SQLite refuses a link anywhere in a name opened without following links, but a save folder
// reached through a linked home or data folder is ordinary: only the file itself must not be one.
std::string WithRealFolder(const std::string& path) {
    const std::filesystem::path file(path);
    std::error_code ec;
    // Only the folder is resolved; the file name is added back untouched, so a link there is still
    // refused. With /home/a linked to /data/a, /home/a/prefs.sqlite3 becomes
    // /data/a/prefs.sqlite3. A bare file name resolves against the current folder.
    auto folder = std::filesystem::canonical(file.has_parent_path() ? file.parent_path() : ".", ec);
    return ec ? path : (folder / file.filename()).string();
}

}  // namespace

PrefsOpenResult SqlitePrefs::Open(const std::string& path) {
    auto connection = std::make_unique<Connection>();
    // SQLITE_OPEN_NOMUTEX leaves out the connection's own lock, so a store must not be used by two
    // threads at once.
    int rc = sqlite3_open_v2(
        WithRealFolder(path).c_str(), &connection->db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    sqlite3* db = connection->db;
    if (rc != SQLITE_OK) return Failure(db, rc, "opening");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A file that turns out damaged is moved aside as it was found: no checkpoint into it on close.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite may open a write-protected file for reading only and still report success, so this is
    // asked here and not left to the first write.
    if (sqlite3_db_readonly(db, "main") == 1)
        return Failure(PrefsOpenStatus::Unavailable, "the file is read-only");

    bool needsTable = false;
    if (auto checked = CheckExisting(db, needsTable); checked.status != PrefsOpenStatus::Ok) return checked;
    // The file passed its check, so the usual checkpoint on close is allowed again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (auto configured = Configure(db, needsTable); configured.status != PrefsOpenStatus::Ok)
        return configured;
    for (auto [sql, out] :
         {std::pair{kUpsertSql, &connection->upsert}, std::pair{kDeleteSql, &connection->remove},
          std::pair{kDeleteAllSql, &connection->removeAll}, std::pair{kBeginSql, &connection->begin},
          std::pair{kCommitSql, &connection->commit}, std::pair{kRollbackSql, &connection->rollback}}) {
        if ((rc = connection->Prepare(sql, out)) != SQLITE_OK) return Failure(db, rc, "preparing statements");
    }

    // The constructor is private, which rules out make_unique. Moving the pointer leaves the
    // Connection where it is, so db stays valid for the load below.
    std::unique_ptr<SqlitePrefs> store(new SqlitePrefs(path, std::move(connection)));
    // Fills cache_ directly; going through the store's own setters would write each row back to
    // the file.
    if ((rc = Load(db, store->cache_)) != SQLITE_OK) return Failure(db, rc, "reading");
    PrefsOpenResult result;
    result.status = PrefsOpenStatus::Ok;
    result.store = std::move(store);
    return result;
}

bool SqlitePrefs::ReadSaved(const std::string& path, MemoryPrefs& into) {
    // Immutable: SQLite then needs no lock file beside it. The folder cannot be written, so
    // nothing else changes the file while it is read.
    std::string uri = "file:";
    // Other bytes are percent-encoded, since a '?' would start the URI's parameters. '?' is 0x3F:
    // c >> 4 gives 3, c & 15 gives 15, so "%3F" is added. The unsigned type keeps both indexes
    // within 0 to 15 for bytes above 127.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-')
            uri += static_cast<char>(c);
        else
            uri += Log::Concat('%', "0123456789ABCDEF"[c >> 4], "0123456789ABCDEF"[c & 15]);
    }
    uri += "?immutable=1";
    Connection connection;
    if (sqlite3_open_v2(uri.c_str(), &connection.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK)
        return false;
    bool needsTable = false;
    // An empty file passes the check but has no table to load from, so it counts as nothing read.
    if (CheckExisting(connection.db, needsTable).status != PrefsOpenStatus::Ok || needsTable) return false;
    return Load(connection.db, into) == SQLITE_OK;
}

SqlitePrefs::SqlitePrefs(std::string path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

SqlitePrefs::~SqlitePrefs() {
    // A batch still open when the program ends was not finished: nothing of it is kept.
    if (inTransaction_) connection_->Run(connection_->rollback, true);
}

int SqlitePrefs::GetInt(const std::string& key, int d) const {
    return cache_.GetInt(key, d);
}
float SqlitePrefs::GetFloat(const std::string& key, float d) const {
    return cache_.GetFloat(key, d);
}
std::string SqlitePrefs::GetString(const std::string& key, const std::string& d) const {
    return cache_.GetString(key, d);
}
bool SqlitePrefs::HasKey(const std::string& key) const {
    return cache_.HasKey(key);
}

void SqlitePrefs::SetInt(const std::string& key, int value) {
    // The cache comes first, so the new value can be read back even when saving has stopped or
    // this write fails.
    cache_.SetInt(key, value);
    if (!canSave_) return;
    sqlite3_stmt* s = connection_->upsert;
    bool bound = BindString(s, 1, key) && sqlite3_bind_int(s, 2, kStoredInt) == SQLITE_OK &&
                 sqlite3_bind_int64(s, 3, value) == SQLITE_OK;
    Saved("writing a value", connection_->Run(s, bound));
}

void SqlitePrefs::SetFloat(const std::string& key, float value) {
    cache_.SetFloat(key, value);
    if (!canSave_) return;
    sqlite3_stmt* s = connection_->upsert;
    // Widening a float to double is exact, so the same float comes back from Load(). A NaN is
    // bound as NULL, which Load() turns into NaN again.
    bool bound = BindString(s, 1, key) && sqlite3_bind_int(s, 2, kStoredFloat) == SQLITE_OK &&
                 sqlite3_bind_double(s, 3, value) == SQLITE_OK;
    Saved("writing a value", connection_->Run(s, bound));
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
    cache_.SetString(key, value);
    if (!canSave_) return;
    sqlite3_stmt* s = connection_->upsert;
    bool bound = BindString(s, 1, key) && sqlite3_bind_int(s, 2, kStoredString) == SQLITE_OK &&
                 BindString(s, 3, value);
    Saved("writing a value", connection_->Run(s, bound));
}

void SqlitePrefs::DeleteKey(const std::string& key) {
    cache_.DeleteKey(key);
    if (!canSave_) return;
    sqlite3_stmt* s = connection_->remove;
    Saved("deleting", connection_->Run(s, BindString(s, 1, key)));
}

void SqlitePrefs::DeleteAll() {
    cache_.DeleteAll();
    if (!canSave_) return;
    Saved("deleting", connection_->Run(connection_->removeAll, true));
}

void SqlitePrefs::BeginBatch() {
    // The cache is told of every level, even when nothing is saved, so that a cancelled batch can
    // be undone in memory too.
    cache_.BeginBatch();
    // Only the outermost call starts a transaction: two nested calls take the depth from 0 to 1,
    // which runs BEGIN, then from 1 to 2, which returns here.
    if (batchDepth_++ > 0 || !canSave_) return;
    std::string error = connection_->Run(connection_->begin, true);
    if (!error.empty()) {
        Report("starting a batch", error);
        return;
    }
    inTransaction_ = true;
}

void SqlitePrefs::EndBatch() {
    cache_.EndBatch();
    // An inner end only lowers the count, and an end without a begin leaves the file alone.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Cleared before the early return below, so a cancel does not carry over into the next batch.
    const bool cancelled = std::exchange(cancelled_, false);
    if (!inTransaction_) return;
    if (cancelled) {
        RollBack();
        return;
    }
    std::string error = connection_->Run(connection_->commit, true);
    if (!error.empty()) {
        // inTransaction_ is still true here, which is what makes Report() roll the batch back.
        Report("saving a batch", error);
        return;
    }
    inTransaction_ = false;
    FlushSavedFiles();
    if (afterWrite_) afterWrite_();
}

void SqlitePrefs::CancelBatch() {
    cache_.CancelBatch();
    // Only marks the batch. The transaction stays open until the outermost EndBatch(), so writes
    // made after the cancel are undone with the others, and an inner cancel drops the outer
    // batch's writes as well.
    if (batchDepth_ > 0) cancelled_ = true;
}

void SqlitePrefs::RollBack() {
    inTransaction_ = false;
    // A failed commit may have ended the transaction already; then there is nothing to undo.
    connection_->Run(connection_->rollback, true);
}

void SqlitePrefs::Saved(const char* what, const std::string& error) {
    if (!error.empty()) {
        Report(what, error);
        return;
    }
    // A batch's writes are kept together when it commits.
    if (!inTransaction_) FlushSavedFiles();
    if (afterWrite_) afterWrite_();
}

void SqlitePrefs::Report(const char* what, const std::string& error) {
    // Later sets and deletes see this flag and return before touching the file, so the failure is
    // not logged again for each of them.
    canSave_ = false;
    // What the batch wrote before the failure goes too: the file keeps the state before the event.
    if (inTransaction_) RollBack();
    Log::Error("preferences: cannot save to ", path_, " (", what, " failed: ", error,
               "); from now on changes are kept in memory only and will be lost on exit");
}

// Asks the open connection, so it also sees the writes of an unfinished batch. A failed query
// returns its error text, which leaves "ok" as the one good answer.
std::string SqlitePrefs::IntegrityCheck() const {
    int rc = SQLITE_OK;
    auto rows = Rows(connection_->db, "PRAGMA integrity_check", nullptr, rc);
    if (rc != SQLITE_OK) return ErrorText(connection_->db, rc);
    return rows.empty() ? std::string("no answer") : rows.front();
}

}  // namespace qv
