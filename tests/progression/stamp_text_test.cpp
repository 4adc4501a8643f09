/*
 * Pins down the one text form of a date and time, both as the formatter writes it and as the
 * parser accepts it. Fixed cases cover the edges of the calendar and of the permitted range, and a
 * list of near misses must be refused. A randomised test then changes single characters to look
 * for texts that parse but are not written back the same. The last test checks that the format
 * provider offers the same form.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/random.h"
#include "progression/timers/custom_provider.h"
#include "progression/timers/stamp_text.h"
#include "progression_fixture.h"

namespace qv {
namespace {

using testing::At;

TEST(StampText, WritesMonthDayYearAndTwentyFourHourTime) {
    EXPECT_EQ(FormatStamp(At(2024, 3, 7, 14, 5, 9)), "03/07/2024 14:05:09");
    EXPECT_EQ(FormatStamp(At(2024, 12, 31, 0, 0, 0)), "12/31/2024 00:00:00");
    // Fractions of a second are dropped, not rounded.
    EXPECT_EQ(FormatStamp(At(2024, 3, 7, 14, 5, 9, 999)), "03/07/2024 14:05:09");
}

TEST(StampText, ReadsBackWhatItWrites) {
    // The cases sit on calendar edges: leap days, including the one in 2000, a century year
    // divisible by 400; the first and last readable seconds; and the seconds either side of the
    // start of 1970. None has milliseconds, which the text would lose.
    const LocalDateTime cases[] = {At(2024, 3, 7, 14, 5, 9),     At(2024, 2, 29, 23, 59, 59),
                                   At(2000, 2, 29, 0, 0, 0),     At(1, 1, 1, 0, 0, 0),
                                   At(9999, 12, 31, 23, 59, 59), At(1970, 1, 1, 0, 0, 0),
                                   At(1969, 12, 31, 23, 59, 59)};
    for (LocalDateTime t : cases) {
        const std::string text = FormatStamp(t);
        auto back = ParseStamp(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, t) << text;
        EXPECT_EQ(FormatStamp(*back), text);
    }
}

TEST(StampText, TimesOutsideTheStampRangeAreWrittenAsTheNearestReadableOne) {
    const LocalDateTime early{MinStampDateTime().ms - 86'400'000};
    // The LL suffix matters: 86,400,000 times 400 is 34,560,000,000, too large for a 32-bit int.
    const LocalDateTime late{MaxStampDateTime().ms + 86'400'000LL * 400};
    EXPECT_EQ(FormatStamp(early), "01/01/0001 00:00:00");
    EXPECT_EQ(FormatStamp(late), "12/31/9999 23:59:59");
    EXPECT_TRUE(ParseStamp(FormatStamp(early)).has_value());
    EXPECT_TRUE(ParseStamp(FormatStamp(late)).has_value());
}

TEST(StampText, RejectsEveryTextItWouldNotWrite) {
    // The last entry states its length, 19, because a plain literal would end at the embedded NUL;
    // this way it is as long as a real stamp and must fail on its content.
    const std::string bad[] = {
        "",
        "3/07/2024 14:05:09",                     // one-digit month
        "03/7/2024 14:05:09",                     // one-digit day
        "03/07/24 14:05:09",                      // two-digit year
        "03/07/2024 4:05:09",                     // one-digit hour
        "03/07/2024 14:5:09",                     // one-digit minute
        "03/07/2024 14:05:9",                     // one-digit second
        "03/07/2024 14:05",                       // no seconds
        "03/07/2024",                             // no time
        " 03/07/2024 14:05:09",                   // leading space
        "03/07/2024 14:05:09 ",                   // trailing space
        "03/07/2024  14:05:09",                   // two spaces
        "03/07/2024T14:05:09",                    // other separator
        "03-07-2024 14:05:09",                    // dashes
        "2024/03/07 14:05:09",                    // year first
        "03/07/2024 14:05:09.5",                  // fraction
        "03/07/2024 02:05:09 PM",                 // 12-hour clock
        "00/07/2024 14:05:09",                    // month 0
        "13/07/2024 14:05:09",                    // month 13
        "03/00/2024 14:05:09",                    // day 0
        "04/31/2024 14:05:09",                    // 31 April
        "02/30/2024 14:05:09",                    // 30 February
        "02/29/2023 14:05:09",                    // not a leap year
        "02/29/1900 14:05:09",                    // century, not a leap year
        "03/07/0000 14:05:09",                    // year 0
        "03/07/2024 24:00:00",                    // hour 24
        "03/07/2024 14:60:00",                    // minute 60
        "03/07/2024 14:05:60",                    // leap second
        "+3/07/2024 14:05:09",                    // sign
        "03/07/2024 14:05:0a",                    // letter
        "０3/07/2024 14:05:09",                   // full-width digit
        std::string("03/07/2024 14:05:0\0", 19),  // embedded NUL
    };
    for (const std::string& text : bad) EXPECT_FALSE(ParseStamp(text).has_value()) << '"' << text << '"';
}

// Every text the parser accepts is one the formatter writes back unchanged, also for texts that
// are only one character away from a stamp.
TEST(StampText, AcceptedTextsAreExactlyTheWrittenOnes) {
    // A fixed seed keeps the sequence the same from run to run, so a failure can be repeated.
    Random rng(7);
    const std::string alphabet = "0123456789/: ";
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        // Starts from whole minutes: a draw of 3 gives 180,000 ms. Large draws need the 64-bit
        // product.
        std::string text = FormatStamp(LocalDateTime{static_cast<std::int64_t>(rng.NextU32()) * 60'000LL});
        const auto pos = static_cast<std::size_t>(rng.Range(0, static_cast<int>(text.size())));
        // One of 13 characters goes in, possibly the one already there. A changed digit may still
        // give a real date, while a digit over a colon should not parse.
        text[pos] = alphabet[static_cast<std::size_t>(rng.Range(0, static_cast<int>(alphabet.size())))];
        if (auto t = ParseStamp(text)) {
            ++accepted;
            EXPECT_EQ(FormatStamp(*t), text);
        }
    }
    // Without this the test would pass even if the parser refused everything.
    EXPECT_GT(accepted, 0);
}

TEST(CustomProvider, GivesTheInvariantDateTimeFormatOnly) {
    const CustomProvider invariant{std::string(CustomProvider::kInvariantCulture)};
    const DateTimeFormatInfo* format = invariant.GetFormat(FormatRequest::DateTime);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->pattern, "MM/dd/yyyy HH:mm:ss");
    EXPECT_EQ(format->Format(At(2024, 3, 7, 14, 5, 9)), "03/07/2024 14:05:09");
    // Null stands for a format the provider does not supply: numbers here, and dates under another
    // culture next.
    EXPECT_EQ(invariant.GetFormat(FormatRequest::Number), nullptr);
    EXPECT_EQ(CustomProvider("de-DE").GetFormat(FormatRequest::DateTime), nullptr);
}

}  // namespace
}  // namespace qv
