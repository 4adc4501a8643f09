// Inputs the fuzzers (fuzz/) found that once crashed or hung a loader: each now gives one message.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "app/sim/sim_script.h"
#include "fault_support.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"

namespace qv::fault {
namespace {

struct BadText {
    const char* name;
    const char* text;
    const char* message;  // part of the one message expected
};

// A number beyond a double's range used to escape the JSON reader as an exception.
const BadText kHugeNumbers[] = {
    {"ScriptTouchPoint", R"([{"touch":  [2e308, 0]]})", "number overflow parsing '2e308'"},
    {"ScriptWait", R"([{"wait": 1e400}])", "number overflow"},
    {"LevelSize", R"({"vertSize": -1e999, "horSize": 11})", "number overflow"},
};

class HugeNumber : public ::testing::TestWithParam<BadText> {};

TEST_P(HugeNumber, IsOneMessageForScriptsLevelsAndCatalogs) {
    const BadText& c = GetParam();
    auto script = ParseSimScript(c.text, "s.json");
    ASSERT_FALSE(script);
    EXPECT_NE(script.error().find(c.message), std::string::npos) << script.error();
    EXPECT_EQ(script.error().rfind("s.json: ", 0), 0u) << script.error();

    auto catalog = LoadCatalogFile(DefaultContentDir() + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    auto level = ParseLevel(c.text, "l.json", *catalog.value());
    ASSERT_FALSE(level);
    EXPECT_NE(level.error().find(c.message), std::string::npos) << level.error();
    EXPECT_FALSE(ParseCatalog(c.text, "c.json"));
    EXPECT_FALSE(ParseLevelList(c.text, "list.json", catalog.value()));
}

INSTANTIATE_TEST_SUITE_P(Inputs, HugeNumber, ::testing::ValuesIn(kHugeNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

// Named by a level list, a script flag or a validate argument: a device never ends and a pipe
// blocks the open, so the game used to hang and grow until it was killed.
TEST(NotAPlainFile, IsRefusedAtOnceWhereverAFileIsNamed) {
    TempFolder files;
    std::string pipe = files.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string list = files.Write("levels.json", R"({"levels": ["/dev/zero"]})");
    for (const std::string& path : {std::string("/dev/zero"), pipe}) {
        auto script = LoadSimScriptFile(path);
        ASSERT_FALSE(script);
        EXPECT_NE(script.error().find("not a plain file"), std::string::npos) << script.error();
        EXPECT_FALSE(ReadTextFile(path));
    }
    auto catalog = LoadCatalogFile(DefaultContentDir() + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    auto levels = LoadLevelListFile(list, catalog.value());
    ASSERT_FALSE(levels);
    EXPECT_EQ(levels.error(), "/dev/zero: is not a plain file (a device or a pipe)");

    GameRun validate = RunGame({"validate", list, pipe});
    EXPECT_EQ(validate.status, 2) << validate.out;
    EXPECT_NE(validate.out.find(pipe + ": is not a plain file"), std::string::npos) << validate.out;
}

}  // namespace
}  // namespace qv::fault
