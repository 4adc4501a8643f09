/*
 * Feeds plain text, UTF-8, control characters and backslashes through Log::Escaped and Log::Warn,
 * which must agree on the written form.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"

namespace qv {
namespace {

TEST(Log, ControlCharactersAreWrittenAsEscapesAndEveryMessageIsOneLine) {
    const struct {
        std::string text, written;
    } cases[] = {
        {"Good Player", "Good Player"},
        {"Zo\xc3\xab \xe2\x98\x85", "Zo\xc3\xab \xe2\x98\x85"},  // UTF-8 stays as it is
        {"Ann\nqvbubbles error: forged", "Ann\\nqvbubbles error: forged"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there\r\x7f", "tab\\there\\r\\x7f"},
        {"C:\\x41", "C:\\\\x41"},  // a typed escape cannot pass for a real one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Log::Escaped(c.text), c.written);
        ::testing::internal::CaptureStderr();
        Log::Warn("name: ", c.text);
        // The capture holds all that Warn wrote, so the exact match also demands a single prefix,
        // nothing added between the arguments and one closing newline.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "qvbubbles warning: name: " + c.written + "\n");
    }
}

}  // namespace
}  // namespace qv
