#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/prefs/sqlite_prefs.h"
#include "prefs_test_support.h"

namespace qv {
namespace {

using test::TempDir;

constexpr std::int32_t kOpenFailed = -1;
constexpr std::int32_t kWriteFailed = -2;
constexpr std::int32_t kMaxWrites = 200000;

// Write number i touches one key whose name and value follow from i, so the parent can check each
// acknowledged write without being told more than its number.
enum class Kind { Int, Float, String, Counter };
Kind KindOf(std::int32_t i) {
    return static_cast<Kind>(i % 4);
}
std::string KeyOf(std::int32_t i) {
    return KindOf(i) == Kind::Counter ? "counter" : "k" + std::to_string(i);
}
float FloatOf(std::int32_t i) {
    return static_cast<float>(i) * 0.25f;
}
// Long enough that the file and its log grow through many pages and checkpoints.
std::string StringOf(std::int32_t i) {
    return std::to_string(i) + std::string(300, 'a' + i % 26);
}

void Apply(SqlitePrefs& store, std::int32_t i) {
    switch (KindOf(i)) {
        case Kind::Int:
            store.SetInt(KeyOf(i), i);
            break;
        case Kind::Float:
            store.SetFloat(KeyOf(i), FloatOf(i));
            break;
        case Kind::String:
            store.SetString(KeyOf(i), StringOf(i));
            break;
        case Kind::Counter:
            store.SetInt(KeyOf(i), i);
            break;
    }
}

// Child: writes until killed, telling the parent the number of each write once it has returned.
[[noreturn]] void RunWriter(const std::string& path, int ackFd) {
    auto store = test::OpenOrNull(path);
    auto report = [&](std::int32_t n) {
        if (::write(ackFd, &n, sizeof n) != sizeof n) ::_exit(3);
    };
    if (!store) {
        report(kOpenFailed);
        ::_exit(1);
    }
    for (std::int32_t i = 0; i < kMaxWrites; ++i) {
        Apply(*store, i);
        if (!store->CanSave()) {
            report(kWriteFailed);
            ::_exit(2);
        }
        report(i);
    }
    ::_exit(0);
}

std::vector<std::int32_t> ReadAcks(int fd, std::size_t atLeast) {
    std::vector<std::int32_t> acks;
    std::string pending;
    char buffer[4096];
    while (acks.size() < atLeast) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t whole = pending.size() / sizeof(std::int32_t);
        for (std::size_t k = 0; k < whole; ++k) {
            std::int32_t v;
            std::memcpy(&v, pending.data() + k * sizeof v, sizeof v);
            acks.push_back(v);
        }
        pending.erase(0, whole * sizeof(std::int32_t));
    }
    return acks;
}

void ExpectAcknowledgedWritesPresent(const SqlitePrefs& store, const std::vector<std::int32_t>& acks,
                                     int trial) {
    std::int32_t lastCounter = -1;
    for (std::int32_t i : acks) {
        ASSERT_GE(i, 0) << "trial " << trial << ": the writer failed (" << i << ")";
        switch (KindOf(i)) {
            case Kind::Int:
                ASSERT_EQ(store.GetInt(KeyOf(i), -1), i) << "trial " << trial;
                break;
            case Kind::Float:
                ASSERT_EQ(store.GetFloat(KeyOf(i), -1.0f), FloatOf(i)) << "trial " << trial;
                break;
            case Kind::String:
                ASSERT_EQ(store.GetString(KeyOf(i)), StringOf(i)) << "trial " << trial;
                break;
            case Kind::Counter:
                lastCounter = i;
                break;
        }
    }
    std::int32_t acknowledged = acks.empty() ? -1 : acks.back();
    // The write in flight at the kill may or may not have landed; nothing later can exist.
    if (lastCounter >= 0) {
        EXPECT_GE(store.GetInt("counter", -1), lastCounter) << "trial " << trial;
        EXPECT_LE(store.GetInt("counter", -1), acknowledged + 1) << "trial " << trial;
    }
    for (std::int32_t later = acknowledged + 2; later < acknowledged + 6; ++later) {
        if (KindOf(later) == Kind::Counter) continue;
        EXPECT_FALSE(store.HasKey(KeyOf(later))) << "trial " << trial;
    }
}

TEST(SqlitePrefsKill, AWriterKilledAtAnyMomentLeavesASoundFileWithEveryAcknowledgedWrite) {
    std::mt19937 rng(1223);  // Fixed, so the kill points are the same on every run.
    std::uniform_int_distribution<int> writesBeforeKill(0, 2500);
    std::uniform_int_distribution<int> extraMicros(0, 400);
    for (int trial = 0; trial < 12; ++trial) {
        TempDir dir;
        std::string path = dir.File("prefs.sqlite3");
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            RunWriter(path, fds[1]);
        }
        ::close(fds[1]);

        // Kill after a random number of acknowledged writes plus a random sliver of time, so the
        // kill lands inside a write, between writes, or during a checkpoint.
        auto acks = ReadAcks(fds[0], static_cast<std::size_t>(writesBeforeKill(rng)));
        ::usleep(static_cast<useconds_t>(extraMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        auto rest = ReadAcks(fds[0], SIZE_MAX);
        acks.insert(acks.end(), rest.begin(), rest.end());
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the writer ended before the kill";

        auto reopened = SqlitePrefs::Open(path);
        ASSERT_EQ(reopened.status, PrefsOpenStatus::Ok) << "trial " << trial << ": " << reopened.reason;
        EXPECT_EQ(reopened.store->IntegrityCheck(), "ok") << "trial " << trial;
        ExpectAcknowledgedWritesPresent(*reopened.store, acks, trial);
    }
}

}  // namespace
}  // namespace qv
