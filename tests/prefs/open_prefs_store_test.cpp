/*
 * Exercises opening a preferences store under bad conditions: damaged files, missing or read-only
 * folders, symbolic links and writes that fail. The tests mostly arrange files in a temporary
 * folder, call OpenPrefsStore with standard error captured, then compare the returned store, the
 * logged line and what is left on disk. Closing a store before its file is read or reopened
 * matters throughout, so stores sit in inner blocks, are reset, or live only for one statement.
 * The write failure case runs in a child process, because the limit it sets holds for the whole
 * process.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/prefs/open_prefs_store.h"
#include "platform/prefs/sqlite_prefs.h"
#include "prefs_test_support.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Lists the main files that were moved aside, by name without folder. The -wal and -shm companions
// share the same prefix and are skipped, so one damaged store counts once even when its log moved
// along with it.
std::vector<std::string> DamagedCopies(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        std::string tail = name.size() > 4 ? name.substr(name.size() - 4) : "";
        bool companion = tail == "-wal" || tail == "-shm";
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && !companion) names.push_back(name);
    }
    return names;
}

// Steps on by one character after a hit, so overlapping matches count too: "aa" is found twice in
// "aaa". The tests count "\n" this way to prove that a message took exactly one line.
int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. Callers working on a store file pass strings of equal length, such as "prefs"
// and "other", because a change in length would shift every later byte and break SQLite's page
// layout.
void ReplaceAll(std::string& bytes, const std::string& from, const std::string& to) {
    for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
}

// A real store file with a few hundred entries, closed so that everything sits in the main file.
void WriteGoodStore(const std::string& path) {
    // The store closes when this function returns, so callers can edit the bytes straight
    // afterwards. A failed ASSERT here leaves only this helper, not the test that called it.
    auto store = test::OpenOrNull(path);
    ASSERT_TRUE(store);
    // 400 values of 100 bytes make at least 40,000 bytes, enough to spread over many pages and to
    // pass the size check of the corrupt pages case.
    for (int i = 0; i < 400; ++i) store->SetString("entry" + std::to_string(i), std::string(100, 'x'));
    store->SetInt("coins", 77);
}

// One way of spoiling a store: damage receives the path of the main file, which does not exist
// yet, and has to leave a file there that must not be accepted.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
};

// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedPrefsFile : public ::testing::TestWithParam<DamageCase> {};

// Runs once per damage case. The bytes of the file and its log are read before the open, since
// afterwards the same path belongs to the fresh store and the old bytes can only be compared with
// the renamed copy.
TEST_P(DamagedPrefsFile, IsMovedAsideWithOneWarningAndAFreshStoreIsUsed) {
    TempDir dir;
    std::string path = dir.File("prefs.sqlite3");
    GetParam().damage(path);
    std::string damagedBytes = ReadBytes(path);
    std::string damagedLog = ReadBytes(path + "-wal");

    ::testing::internal::CaptureStderr();
    auto store = OpenPrefsStore(dir.Path());
    std::string log = ::testing::internal::GetCapturedStderr();

    ASSERT_TRUE(store);
    EXPECT_TRUE(store->CanSave());
    // The good stores used by several cases hold coins = 77, so finding the key here would mean
    // that old content leaked into the fresh store.
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(CountOf(log, "\n"), 1) << log;
    EXPECT_EQ(CountOf(log, "warning"), 1) << log;
    EXPECT_NE(log.find(path), std::string::npos) << log;

    auto copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(dir.File(copies[0])), damagedBytes) << "the damaged file is kept untouched";
    EXPECT_NE(log.find(copies[0]), std::string::npos) << log;
    if (!damagedLog.empty()) {
        EXPECT_EQ(ReadBytes(dir.File(copies[0] + "-wal")), damagedLog) << "its log moves with it";
        // The fresh store may have a log of its own under this name, so the check is that the old
        // log's bytes are absent, not that the file is missing.
        EXPECT_EQ(ReadBytes(path + "-wal").find(damagedLog), std::string::npos);
    }

    // The game carries on saving into the fresh file.
    store->SetInt("coins", 5);
    // Closes the store first, so the value read below comes from the file and not from this
    // object.
    store.reset();
    auto reopened = test::OpenOrNull(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("coins"), 5);
    EXPECT_EQ(reopened->IntegrityCheck(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Prefs, DamagedPrefsFile,
                         ::testing::Values(DamageCase{"NotADatabase",
                                                      [](const std::string& path) {
                                                          // 5000 letters without SQLite's header. This case
                                                          // also writes a log of its own, which brings the
                                                          // checks on the moved -wal file into play.
                                                          WriteBytes(path, std::string(5000, 'z'));
                                                          WriteBytes(path + "-wal",
                                                                     "left over from the damaged file");
                                                      }},
                                           DamageCase{"CorruptPages",
                                                      [](const std::string& path) {
                                                          WriteGoodStore(path);
                                                          std::string bytes = ReadBytes(path);
                                                          ASSERT_GT(bytes.size(), 4u * 4096u);
                                                          // Overwrites bytes 4096 to 16383 and leaves the
                                                          // first 4096 alone, so the file still starts with a
                                                          // valid SQLite header and the damage lies further
                                                          // in.
                                                          bytes.replace(4096, 3 * 4096,
                                                                        std::string(3 * 4096, '\x5a'));
                                                          WriteBytes(path, bytes);
                                                      }},
                                           DamageCase{"Truncated",
                                                      [](const std::string& path) {
                                                          WriteGoodStore(path);
                                                          std::string bytes = ReadBytes(path);
                                                          // The header survives in the first half but still
                                                          // describes the full length, so the file ends before
                                                          // the pages it promises.
                                                          WriteBytes(path, bytes.substr(0, bytes.size() / 2));
                                                      }},
                                           DamageCase{"ForeignTable",
                                                      [](const std::string& path) {
                                                          // Renaming the table in the schema gives a sound
                                                          // SQLite file that is not ours.
                                                          WriteGoodStore(path);
                                                          std::string bytes = ReadBytes(path);
                                                          ReplaceAll(bytes, "prefs", "other");
                                                          WriteBytes(path, bytes);
                                                      }},
                                           DamageCase{"ForeignColumns",
                                                      [](const std::string& path) {
                                                          WriteGoodStore(path);
                                                          std::string bytes = ReadBytes(path);
                                                          // Renames a column inside the stored CREATE TABLE
                                                          // text. Both strings are seven characters long, so
                                                          // the file stays well formed and only the column
                                                          // name is wrong.
                                                          ReplaceAll(bytes, " value)", " price)");
                                                          WriteBytes(path, bytes);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// None of the three nested folders exists beforehand. The inner block closes the store before the
// file is looked for and opened a second time.
TEST(OpenPrefsStore, CreatesTheMissingFolderAndSavesThere) {
    TempDir dir;
    std::string folder = dir.File("a/b/qvbubbles");
    {
        auto store = OpenPrefsStore(folder);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->CanSave());
        store->SetString("qvbubbles_name", "Ann");
    }
    EXPECT_TRUE(fs::exists(folder + "/prefs.sqlite3"));
    EXPECT_EQ(OpenPrefsStore(folder)->GetString("qvbubbles_name"), "Ann");
    EXPECT_TRUE(DamagedCopies(folder).empty());
}

// chmod does not stop root; such a folder stays writable and the case cannot be shown.
bool StillWritable(const std::string& folder) {
    // Tries the real operation instead of reading the mode bits, because root may create files
    // whatever the bits say. The probe file is removed again.
    std::string probe = folder + "/probe";
    int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

struct ReadOnlyCase {
    const char* name;
    const char* dataDir;  // below the read-only folder
    bool withSave;        // a store was saved there while it was still writable
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

// The save, if the case wants one, has to be made before chmod, and the permission check has to
// follow it. Mode 0500 still lets the owner list and enter the folder but not create files in it.
class ReadOnlyPrefsFolder : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyPrefsFolder, GivesAnUnsavedStoreThatStillWorksInMemory) {
    TempDir dir;
    std::string locked = dir.File("locked");
    ASSERT_EQ(::mkdir(locked.c_str(), 0700), 0);
    if (GetParam().withSave) {
        auto earlier = OpenPrefsStore(locked);
        earlier->SetInt("qvbubbles_coins", 12);
    }
    ASSERT_EQ(::chmod(locked.c_str(), 0500), 0);
    if (StillWritable(locked)) GTEST_SKIP() << "chmod 0500 does not stop writes here (running as root?)";

    std::string folder = locked + GetParam().dataDir;
    ::testing::internal::CaptureStderr();
    auto store = OpenPrefsStore(folder);
    std::string log = ::testing::internal::GetCapturedStderr();

    ASSERT_TRUE(store);
    EXPECT_FALSE(store->CanSave());
    EXPECT_EQ(CountOf(log, "\n"), 1) << log;
    EXPECT_EQ(CountOf(log, "error"), 1) << log;
    EXPECT_NE(log.find(folder), std::string::npos) << log;
    // The first letter is left out so that both "Permission" and "permission" match.
    EXPECT_NE(log.find("ermission denied"), std::string::npos) << log;

    ::testing::internal::CaptureStderr();
    // With an earlier save the unsaved store still starts from its values and gives 12; without
    // one the key is missing and the default -1 comes back.
    EXPECT_EQ(store->GetInt("qvbubbles_coins", -1), GetParam().withSave ? 12 : -1);
    store->SetInt("coins", 3);
    store->SetString("qv_soundon", "1");
    store->DeleteKey("qv_soundon");
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_FALSE(store->HasKey("qv_soundon"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "reported once, at open";
}

INSTANTIATE_TEST_SUITE_P(Prefs, ReadOnlyPrefsFolder,
                         ::testing::Values(ReadOnlyCase{"TheFolderItself", "", false},
                                           ReadOnlyCase{"TheFolderWithASave", "", true},
                                           ReadOnlyCase{"AFolderToCreate", "/sub/qvbubbles", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case puts a link to an unrelated file under one of the three names SQLite uses. The store
// must fall back to memory, and neither the open, a later write nor the close may change the
// link's target.
TEST(OpenPrefsStore, ALinkInPlaceOfTheStoreOrItsLogIsRefusedAndNothingIsWrittenThroughIt) {
    const struct {
        const char* linked;    // the name in the save folder that is a link
        bool keepsSavedCoins;  // the plain store beside it can still be read
    } cases[] = {{"prefs.sqlite3", false}, {"prefs.sqlite3-wal", true}, {"prefs.sqlite3-shm", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linked);
        TempDir dir;
        const std::string folder = dir.File("save");
        // The companion cases need a real store beside the link. The block closes it before the
        // link is made, as create_symlink throws when the name is already taken.
        if (std::string(c.linked) != "prefs.sqlite3") {
            auto earlier = OpenPrefsStore(folder);
            earlier->SetInt("qvbubbles_coins", 12);
        }
        fs::create_directories(folder);
        const std::string target = dir.File("elsewhere");
        WriteBytes(target, "another program's file");
        fs::create_symlink(target, folder + "/" + c.linked);

        ::testing::internal::CaptureStderr();
        auto store = OpenPrefsStore(folder);
        const std::string log = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->CanSave());
        EXPECT_EQ(CountOf(log, "\n"), 1) << log;
        EXPECT_NE(log.find(folder + "/" + c.linked + " is a symbolic link"), std::string::npos) << log;
        // With the main file linked nothing is read through it, so the default -1 returns. With
        // only a companion linked, the 12 saved earlier is still found.
        EXPECT_EQ(store->GetInt("qvbubbles_coins", -1), c.keepsSavedCoins ? 12 : -1);
        store->SetInt("qvbubbles_coins", 40);
        store.reset();
        EXPECT_EQ(ReadBytes(target), "another program's file");
        // The link stays under its own name: it is refused, not treated as a damaged file and
        // moved aside.
        EXPECT_TRUE(fs::is_symlink(folder + "/" + c.linked));
        EXPECT_TRUE(DamagedCopies(folder).empty());
    }
}

// Only links at the store's own file names are refused; a link higher up in the path is followed.
// Saving through the link and reading by the real path shows that both reach the same file. The
// first store is a temporary and closes at the end of its statement.
TEST(OpenPrefsStore, AFolderReachedThroughALinkSavesAsUsual) {
    TempDir dir;
    fs::create_directories(dir.File("real"));
    fs::create_directory_symlink(dir.File("real"), dir.File("home"));
    OpenPrefsStore(dir.File("home") + "/qvbubbles")->SetInt("qvbubbles_coins", 9);
    auto reopened = OpenPrefsStore(dir.File("real/qvbubbles"));
    EXPECT_TRUE(reopened->CanSave());
    EXPECT_EQ(reopened->GetInt("qvbubbles_coins"), 9);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Runs body in a child process whose standard error goes to logPath; returns its exit code.
int RunInChild(const std::string& logPath, const std::function<int()>& body) {
    // The child leaves through _exit, so it neither runs the parent's exit handlers nor flushes
    // output buffers copied by the fork.
    pid_t child = ::fork();
    if (child == 0) {
        int fd = ::open(logPath.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Keeps the outcomes apart: the body's own small codes, 100 when the redirect failed, and 200
    // plus the signal number for a killed child, so SIGKILL (9) gives 209.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
}

TEST(SqlitePrefsDiskFull, AFailingWriteKeepsTheValueInMemoryReportsOnceAndStopsSaving) {
    TempDir dir;
    std::string path = dir.File("prefs.sqlite3");
    std::string logPath = dir.File("stderr.txt");
    const std::string big(1 << 20, 'b');
    // The file size limit stands in for a full disk; it has to be set in a child of its own.
    int code = RunInChild(logPath, [&] {
        // Each return code names the step that failed, and 0 means that all held. The store is
        // opened and "saved" is written before the limit, so that one value is already on disk.
        auto store = test::OpenOrNull(path);
        if (!store) return 1;
        store->SetInt("saved", 1);
        // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, the
        // write fails with an error instead, which is what the store has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64 * 1024, 64 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        // One MiB cannot fit under the 64 KiB limit, so this write must fail while the value stays
        // readable from memory.
        store->SetString("big", big);
        if (store->CanSave()) return 3;
        if (store->GetString("big") != big) return 4;
        store->SetInt("later", 7);
        store->DeleteKey("saved");
        if (store->GetInt("later") != 7 || store->HasKey("saved")) return 5;
        return 0;
    });
    std::string log = ReadBytes(logPath);
    ASSERT_EQ(code, 0) << log;
    EXPECT_EQ(CountOf(log, "\n"), 1) << log;
    EXPECT_NE(log.find("error"), std::string::npos) << log;
    EXPECT_NE(log.find(path), std::string::npos) << log;

    // What was saved before the failure is still there and the file is sound.
    auto reopened = SqlitePrefs::Open(path);
    ASSERT_EQ(reopened.status, PrefsOpenStatus::Ok) << reopened.reason;
    EXPECT_EQ(reopened.store->IntegrityCheck(), "ok");
    // The child deleted "saved" after the failure and no longer saw it, yet the file still holds
    // 1: once saving has stopped, later changes and deletions stay in memory.
    EXPECT_EQ(reopened.store->GetInt("saved"), 1);
    EXPECT_FALSE(reopened.store->HasKey("later"));
}

}  // namespace
}  // namespace qv
