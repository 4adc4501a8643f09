/*
 * Checks the SQLite preference store through its public calls: values of each type, overwriting,
 * type mismatches, missing keys, deletion and two stores on one file. The fixture owns a temporary
 * folder and one open store. Its tests mostly write first and then run the same checks in two
 * passes, with Reopen as part of the loop step, so pass 0 reads the live store and pass 1 reads
 * what reached the file. Reopen also runs after the last pass, so code below such a loop starts on
 * a freshly opened store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/prefs/sqlite_prefs.h"
#include "prefs_test_support.h"

namespace qv {
namespace {

using test::OpenOrNull;
using test::TempDir;

// The size is passed explicitly because building a string from a bare char pointer stops at the
// first nul: Bytes("a\0b", 3) keeps all three bytes.
std::string Bytes(const char* data, std::size_t size) {
    return std::string(data, size);
}

// Every check runs on the open store and again after reopening the file.
class SqlitePrefsTest : public ::testing::Test {
protected:
    std::unique_ptr<SqlitePrefs> Open() {
        auto store = OpenOrNull(dir.File("prefs.sqlite3"));
        // A gtest ASSERT needs a void function, so a failed open is only recorded here and the
        // null pointer is still returned.
        EXPECT_NE(store, nullptr);
        return store;
    }
    void Reopen() {
        // The old store is destroyed before the file is opened again. Assigning Open() directly
        // would build the new store first and have both on the file at once.
        store.reset();
        store = Open();
    }

    // Must stay declared before store: the store's initializer needs the folder, and reverse
    // destruction closes the store before the folder is deleted.
    TempDir dir;
    std::unique_ptr<SqlitePrefs> store = Open();
};

TEST_F(SqlitePrefsTest, IntsRoundTrip) {
    // Covers both ends of the int range and the empty string, which counts as an ordinary key.
    const std::vector<std::pair<std::string, int>> cases = {
        {"zero", 0}, {"negative", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 42}};
    for (auto& [key, value] : cases) store->SetInt(key, value);
    for (int pass = 0; pass < 2; ++pass, Reopen()) {
        // The default 7 is none of the stored values, so a lost key cannot pass by accident.
        for (auto& [key, value] : cases) EXPECT_EQ(store->GetInt(key, 7), value) << key << " pass " << pass;
    }
}

TEST_F(SqlitePrefsTest, FloatsRoundTripBitForBit) {
    const std::vector<std::pair<std::string, float>> cases = {
        {"half", 0.5f},
        {"third", 1.0f / 3.0f},
        {"negZero", -0.0f},
        {"inf", std::numeric_limits<float>::infinity()},
        {"negInf", -std::numeric_limits<float>::infinity()},
        {"max", std::numeric_limits<float>::max()},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"whole", 3.0f}};
    for (auto& [key, value] : cases) store->SetFloat(key, value);
    // Kept out of the table because NaN never equals itself, so the EXPECT_EQ in the loop would
    // fail even on a correct value.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    for (int pass = 0; pass < 2; ++pass, Reopen()) {
        for (auto& [key, value] : cases) {
            float got = store->GetFloat(key, 99.0f);
            EXPECT_EQ(got, value) << key << " pass " << pass;
            // 0.0f == -0.0f is true, so only the sign bit shows whether negative zero kept its
            // sign.
            EXPECT_EQ(std::signbit(got), std::signbit(value)) << key << " pass " << pass;
        }
        EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f))) << "pass " << pass;
    }
}

TEST_F(SqlitePrefsTest, StringsRoundTripByteForByte) {
    // The quotes would break a statement pasted together from text, the nul bytes would be lost to
    // C-string handling, and the invalid UTF-8 would be changed by a layer that converts text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"accents", "Élodie à la plage"},
        {"quotes", "'); DROP TABLE prefs; --"},
        {"embeddedNul", Bytes("a\0b", 3)},
        {"notUtf8", "\xff\xfe\x80"},
        {"long", std::string(200000, 'x')},
        {Bytes("key\0with nul", 12), "nul in key"},
        {"key'with\"quotes", "q"}};
    for (auto& [key, value] : cases) store->SetString(key, value);
    for (int pass = 0; pass < 2; ++pass, Reopen()) {
        for (auto& [key, value] : cases) EXPECT_EQ(store->GetString(key, "default"), value) << pass;
        // No case writes plain "key", so finding "nul in key" under it would mean the 12-byte key
        // was stored as its first three bytes.
        EXPECT_NE(store->GetString("key", "default"), "nul in key") << "a key is cut at its nul byte";
    }
}

TEST_F(SqlitePrefsTest, OverwritingKeepsOnlyTheNewestValue) {
    store->SetInt("coins", 10);
    store->SetInt("coins", 25);
    store->SetString("name", "first");
    store->SetString("name", "second");
    for (int pass = 0; pass < 2; ++pass, Reopen()) {
        EXPECT_EQ(store->GetInt("coins"), 25);
        EXPECT_EQ(store->GetString("name"), "second");
    }
}

TEST_F(SqlitePrefsTest, ReadingAnotherTypeGivesTheDefault) {
    store->SetInt("i", 5);
    store->SetFloat("f", 2.5f);
    // Text that looks like a number: reading it as an int must give the default -1, not a
    // converted 12.
    store->SetString("s", "12");
    // A key written again with another type takes on the new type only.
    store->SetInt("changed", 1);
    store->SetString("changed", "now text");
    for (int pass = 0; pass < 2; ++pass, Reopen()) {
        EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("i", "d"), "d");
        EXPECT_EQ(store->GetInt("f", -1), -1);
        EXPECT_EQ(store->GetString("f", "d"), "d");
        EXPECT_EQ(store->GetInt("s", -1), -1);
        EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(store->GetInt("changed", -1), -1);
        EXPECT_EQ(store->GetString("changed"), "now text");
        // The mismatched reads above must not remove the entry, and HasKey answers whatever the
        // stored type is.
        EXPECT_TRUE(store->HasKey("i"));
    }
}

TEST_F(SqlitePrefsTest, MissingKeysGiveTheDefault) {
    EXPECT_FALSE(store->HasKey("nothing"));
    EXPECT_EQ(store->GetInt("nothing", 3), 3);
    EXPECT_EQ(store->GetFloat("nothing", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("nothing", "d"), "d");
}

TEST_F(SqlitePrefsTest, DeleteKeyAndDeleteAllLast) {
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");
    store->DeleteKey("b");
    // Deleting an absent key must leave the other entries alone, which the loop below confirms.
    store->DeleteKey("never there");
    for (int pass = 0; pass < 2; ++pass, Reopen()) {
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetFloat("b", -1.0f), -1.0f);
        EXPECT_TRUE(store->HasKey("c"));
    }
    store->DeleteAll();
    // The second pass shows that the deletion reached the file and not just the open store.
    for (int pass = 0; pass < 2; ++pass, Reopen()) {
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("c"));
    }
    store->SetInt("a", 9);
    Reopen();
    EXPECT_EQ(store->GetInt("a"), 9) << "the store keeps working after DeleteAll";
    EXPECT_TRUE(store->CanSave());
    EXPECT_EQ(store->IntegrityCheck(), "ok");
}

TEST(SqlitePrefsOpen, TwoStoresOnOneFileBothSave) {
    // A second copy of the game on the same folder must not lose the first one's writes.
    TempDir dir;
    auto first = OpenOrNull(dir.File("prefs.sqlite3"));
    auto second = OpenOrNull(dir.File("prefs.sqlite3"));
    ASSERT_TRUE(first && second);
    // Both stores were opened before either write. A store that saved its own full picture of the
    // file would wipe out the other's key here.
    first->SetInt("a", 1);
    second->SetInt("b", 2);
    EXPECT_TRUE(first->CanSave() && second->CanSave());
    // Both are closed before the third opens, so the values read below can only come from the
    // file.
    first.reset();
    second.reset();
    auto reopened = OpenOrNull(dir.File("prefs.sqlite3"));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("a"), 1);
    EXPECT_EQ(reopened->GetInt("b"), 2);
}

}  // namespace
}  // namespace qv
