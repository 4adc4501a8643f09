// Batches of writes: seen at once, saved together at the outermost end, and nothing kept of a
// batch that is cancelled, in the file store and in the in-memory fallback alike.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/memory_prefs.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/prefs/unsaved_prefs.h"
#include "prefs_test_support.h"

namespace qv {
namespace {

using test::OpenOrNull;
using test::TempDir;
using Values = std::map<std::string, MemoryPrefs::Value>;

// Reads the whole content of a store through its concrete type. The pointer form of dynamic_cast
// gives null on a mismatch, so the types can be tried in turn. An unknown type is recorded as a
// failure, because the empty map alone could pass for an empty store.
Values Stored(const PrefsStore& store) {
    if (auto* m = dynamic_cast<const MemoryPrefs*>(&store)) return m->Values();
    if (auto* s = dynamic_cast<const SqlitePrefs*>(&store)) return s->Values();
    ADD_FAILURE() << "unknown store";
    return {};
}

// Checks both views of an open batch: the writing store sees 503 at once, while a second
// connection to the same file still reads the 500 saved before the batch.
TEST(PrefsBatch, WritesAreSeenAtOnceAndReachTheFileOnlyWithTheOutermostEnd) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    auto store = OpenOrNull(path);
    ASSERT_TRUE(store);
    store->SetInt("coins", 500);
    {
        PrefsBatch outer(*store);
        store->SetInt("coins", 503);
        {
            PrefsBatch inner(*store);
            store->SetInt("0qvbubbles_levelstars", 3);
        }
        store->SetInt("qvbubbles_toppassedlevel", 0);
        EXPECT_EQ(store->GetInt("coins"), 503);
        EXPECT_EQ(store->GetInt("0qvbubbles_levelstars"), 3);
        // Opened after the inner batch has ended but with the outer one still active. Declared
        // after outer, it is also destroyed first, so this connection is closed before the outer
        // batch ends.
        auto meanwhile = OpenOrNull(path);
        ASSERT_TRUE(meanwhile);
        EXPECT_EQ(meanwhile->Values(), (Values{{"coins", 500}})) << "the inner end saved early";
    }
    auto reopened = OpenOrNull(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Values(),
              (Values{{"coins", 503}, {"0qvbubbles_levelstars", 3}, {"qvbubbles_toppassedlevel", 0}}));
    EXPECT_TRUE(store->CanSave());
}

TEST(PrefsBatch, ABatchLeftByAnExceptionKeepsNothingInAnyStore) {
    // Must match the three values set on each store below, since it is what a cancelled batch has
    // to bring back. It covers an integer, a string and a float.
    const Values start{{"coins", 500}, {"name", std::string("Ann")}, {"volume", 0.5f}};
    struct Body {
        const char* name;
        std::function<void(PrefsStore&)> writes;
    };
    const std::vector<Body> bodies = {
        {"overwrite and add",
         [](PrefsStore& s) {
             s.SetInt("coins", 0);
             // The second write to the same key checks that cancelling returns to 500, the value
             // before the batch, and not to the 0 written in between.
             s.SetInt("coins", 7);
             s.SetString("fresh", "new");
         }},
        {"delete and write back another type",
         [](PrefsStore& s) {
             s.DeleteKey("name");
             // The key comes back as an integer, so undoing has to restore the type as well as the
             // text "Ann".
             s.SetInt("name", 3);
             s.DeleteKey("volume");
         }},
        {"delete everything, then write",
         [](PrefsStore& s) {
             s.DeleteAll();
             s.SetFloat("coins", 1.0f);
         }},
    };
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.name);
        // A new folder per body keeps the file store from starting with an earlier body's values.
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite3");
        std::vector<std::pair<std::string, std::unique_ptr<PrefsStore>>> stores;
        stores.emplace_back("in memory", std::make_unique<MemoryPrefs>());
        stores.emplace_back("unsaved", std::make_unique<UnsavedPrefs>());
        stores.emplace_back("file", OpenOrNull(path));
        for (auto& [kind, store] : stores) {
            SCOPED_TRACE(kind);
            ASSERT_TRUE(store);
            store->SetInt("coins", 500);
            store->SetString("name", "Ann");
            store->SetFloat("volume", 0.5f);
            try {
                PrefsBatch batch(*store);
                body.writes(*store);
                // The exception leaves two open batches. Unwinding destroys nested first and then
                // batch, so the cancelled state has to carry through both levels.
                PrefsBatch nested(*store);
                throw std::runtime_error("the event failed half-way");
            } catch (const std::runtime_error&) {
            }
            EXPECT_EQ(Stored(*store), start);
            // The store goes on saving batches after a cancelled one.
            {
                PrefsBatch next(*store);
                store->SetInt("after", 1);
            }
            EXPECT_EQ(store->GetInt("after"), 1);
        }
        auto reopened = OpenOrNull(path);
        ASSERT_TRUE(reopened);
        // The file must hold the starting values plus the write of the later batch, which shows
        // that the cancelled one left no trace on disk and did not block the next.
        Values saved = start;
        saved["after"] = 1;
        EXPECT_EQ(reopened->Values(), saved);
    }
}

}  // namespace
}  // namespace qv
