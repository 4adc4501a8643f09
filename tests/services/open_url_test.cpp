/*
 * Checks how opening an address reports success and what it remembers. The opener and the last
 * address are global state, so each test clears the address first and removes its opener
 * afterwards.
 */
#include "platform/open_url.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

struct OpenUrlTest : ::testing::Test {
    void SetUp() override { ClearLastOpenedUrl(); }
    void TearDown() override { SetUrlOpener(nullptr); }
};

TEST_F(OpenUrlTest, AnEmptyAddressReachesNoOpener) {
    std::vector<std::string> opened;
    SetUrlOpener([&](const std::string& url) {
        // This opener accepts everything, so a false result must come from OpenUrl itself.
        opened.push_back(url);
        return true;
    });
    EXPECT_FALSE(OpenUrl(""));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(LastOpenedUrl(), "");
}

TEST_F(OpenUrlTest, RemembersWithoutAnOpenerAndReportsARefusal) {
    EXPECT_TRUE(OpenUrl("https://example.org/a"));
    EXPECT_EQ(LastOpenedUrl(), "https://example.org/a");
    SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(OpenUrl("https://example.org/b"));
    // The address is remembered even when the opener refuses it.
    EXPECT_EQ(LastOpenedUrl(), "https://example.org/b");
}

}  // namespace
}  // namespace qv
