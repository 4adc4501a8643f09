/*
 * Feeds ParseSimScript short JSON texts and checks both outcomes: the list of actions for a valid
 * script, and the exact error text for a bad one. The second argument is the name the error
 * messages begin with.
 */
#include <gtest/gtest.h>

#include "app/sim/sim_script.h"

namespace qv {
namespace {

TEST(SimScript, ReadsEveryAction) {
    auto r = ParseSimScript(
        R"([{"aim": [0.5, 2]}, {"aimCell": [3, 4]}, {"angle": 75}, {"touch": [[0, 1], [0.5, 1.5]]},
            {"swap": true}, {"wait": 1.5}])",
        "s.json");
    ASSERT_TRUE(r) << r.error();
    const auto& a = r.value();
    // The assertion ends the test on a wrong size, since the indexing below would run past a
    // shorter list.
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].kind, SimAction::Kind::Aim);
    EXPECT_FLOAT_EQ(a[0].point.y, 2.0f);
    EXPECT_EQ(a[1].row, 3);
    EXPECT_EQ(a[1].column, 4);
    EXPECT_FLOAT_EQ(a[2].value, 75.0f);
    EXPECT_EQ(a[3].path.size(), 2u);
    EXPECT_EQ(a[4].kind, SimAction::Kind::Swap);
    EXPECT_FLOAT_EQ(a[5].value, 1.5f);
}

TEST(SimScript, BadScriptsNameTheActionAndTheFault) {
    // Positions in the messages count from zero: a bad action that follows a valid wait is
    // reported as [1].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"aim": [0, 0]})", "s.json: expected a JSON array of actions"},
        {R"([{"aim": [0]}])", "s.json: [0].aim: expected [x, y] with finite numbers"},
        {R"([{"wait": 1}, {"jump": 2}])",
         "s.json: [1]: unknown action 'jump' (aim, aimCell, angle, touch, swap, wait, booster)"},
        {R"([{"wait": -1}])", "s.json: [0].wait: expected seconds from 0 to 3600"},
        {R"([{"aimCell": [1.5, 2]}])", "s.json: [0].aimCell: expected [row, column] with whole numbers"},
        {R"([{"aim": [0, 0], "wait": 1}])", "s.json: [0]: expected exactly one action key, found 2"},
        {R"([{"touch": [[0, 0], "x"]}])", "s.json: [0].touch[1]: expected [x, y]"},
        {R"([{"swap": false}])", "s.json: [0].swap: expected true"},
        {R"([{"booster": "fire"}])", "s.json: [0].booster: expected a booster id (a whole number)"},
        {R"([1])", "s.json: [0]: expected an object with one action key"},
    };
    for (auto& [text, message] : cases) {
        auto r = ParseSimScript(text, "s.json");
        ASSERT_FALSE(r) << text;
        EXPECT_EQ(r.error(), message) << text;
    }
    EXPECT_NE(ParseSimScript("[", "s.json").error().find("s.json: line 1"), std::string::npos);
    // Deep nesting must come back as an ordinary error; a parser that recursed once per bracket
    // could run out of stack here.
    EXPECT_FALSE(ParseSimScript(std::string(100000, '['), "s.json"));
}

}  // namespace
}  // namespace qv
