/*
 * Runs the validate command in-process and compares its exit status and printed text. Each fixture
 * test gets a temporary directory holding the shared catalog and one good level, writes further
 * files as needed, and passes their paths as arguments. Validate captures standard output and
 * error for the length of one call. Status 0 means that all files passed, and 2 covers bad files
 * as well as bad usage.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/validate_command.h"
#include "test_fixtures.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Run {
    int status;
    std::string out;  // verdicts on the files
    std::string err;  // usage faults
};

// Swaps the stream buffers of cout and cerr for local ones around the call. The old buffers must
// be put back before returning, because the local streams die here and cout would otherwise write
// into a destroyed buffer.
Run Validate(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    int status = RunValidateCommand(args);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {status, out.str(), err.str()};
}

class ValidateCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("qv_validate_" + std::to_string(::getpid()));
        // Comes before the writes, since opening an ofstream does not create missing directories.
        fs::create_directories(dir_ / "levels");
        Write("catalog.json", test::kCatalog);
        Write("levels/good.json", test::kLevel);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is handed out.
        std::ofstream(dir_ / name) << text;
        return Path(name);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// Pins the format of the verdict: size as rows x columns, the limit, then target id x count. The
// count is 0 because the fixture gives no gameTargetCount.
TEST_F(ValidateCommand, GoodLevelGivesOneOkLine) {
    auto good = Path("levels/good.json");
    auto r = Validate({"--catalog", Path("catalog.json"), good});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, good + ": ok 5x3, moves 10, target 400001 x 0\n");
}

// A bad file does not stop the run: verdicts follow the order of the arguments, and one failure is
// enough for status 2. Passing the catalog as --catalog=FILE also covers the joined form of the
// flag.
TEST_F(ValidateCommand, BadFilesGiveTheirMessagesAndStatusTwo) {
    auto good = Path("levels/good.json");
    auto broken = Write("levels/broken.json", R"({"vertSize": "x"})");
    std::string timedText = test::kLevel;
    // The 20 is the length of "movesConstrain": 10 with its quotes, so the whole pair is swapped
    // out and the comma after it stays.
    timedText.replace(timedText.find(R"("movesConstrain": 10)"), 20, R"("timeConstrain": 90)");
    auto timed = Write("levels/timed.json", timedText);
    std::string loose = test::kLevel;
    loose.replace(loose.find(R"("movesConstrain": 10)"), 20, R"("movesConstrain": 0)");
    auto unplayable = Write("levels/unplayable.json", loose);
    auto r = Validate({"--catalog=" + Path("catalog.json"), good, broken, timed, unplayable});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, good + ": ok 5x3, moves 10, target 400001 x 0\n" + broken +
                         ": vertSize: expected an integer, got a string\n" + timed +
                         ": ok 5x3, time 90 s, target 400001 x 0\n" + unplayable +
                         ": levelMission: neither movesConstrain nor timeConstrain is above 0\n");
}

// Names in a list are resolved against the directory of the list file: levels/good.json is
// reported under its full path in the temporary directory. A missing level gets its own line after
// the good one.
TEST_F(ValidateCommand, LevelListChecksEveryLevelItNames) {
    auto list = Write("levels.json", R"({"levels": ["levels/good.json", "levels/missing.json"]})");
    auto r = Validate({"--catalog", Path("catalog.json"), list});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, Path("levels/good.json") + ": ok 5x3, moves 10, target 400001 x 0\n" +
                         Path("levels/missing.json") + ": cannot open the file\n");
    auto badList = Write("bad_list.json", R"({"levels": "levels/good.json"})");
    r = Validate({"--catalog", Path("catalog.json"), badList});
    // The complaint concerns the type of levels and not an unknown key, so the file is still
    // treated as a level list.
    EXPECT_EQ(r.out, badList + ": levels: expected an array, got a string\n");
}

TEST_F(ValidateCommand, BadFlagsAndCatalogsGiveOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    auto good = Path("levels/good.json");
    // A lone brace puts the end of input at column 2, and a broken catalog gives just that one
    // line, with no verdict on the good level.
    auto badCatalog = Write("bad_catalog.json", "{");
    const Case cases[] = {
        {{},
         "qvbubbles validate: no files to validate (usage: qvbubbles validate [--catalog FILE] FILE...)\n"},
        {{"--catalog"}, "qvbubbles validate: --catalog needs a FILE\n"},
        {{"--catalog=", good}, "qvbubbles validate: --catalog needs a FILE\n"},
        {{"--fast", good},
         "qvbubbles validate: unknown flag '--fast' (usage: qvbubbles validate [--catalog FILE] FILE...)\n"},
        {{"--catalog", badCatalog, good},
         badCatalog +
             ": line 1, column 2: JSON syntax error while parsing object key - unexpected end of input; "
             "expected string literal\n"},
    };
    for (auto& c : cases) {
        auto r = Validate(c.args);
        EXPECT_EQ(r.status, 2) << c.out;
        // Joins both streams because usage faults and file faults are printed to different ones;
        // exactly one line may appear in total.
        EXPECT_EQ(r.out + r.err, c.out);
    }
}

// Gives no --catalog, so it also depends on the command finding its default catalog.
TEST(ValidateShipped, DefaultCatalogAndShippedLevelListPass) {
    auto r = Validate({std::string(QV_SOURCE_CONTENT) + "/levels.json"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("level_001.json: ok "), std::string::npos) << r.out;
    std::istringstream lines(r.out);
    int okLines = 0;
    // Adds 1 for each line that holds an ok verdict, as the bool from the comparison converts to 0
    // or 1.
    for (std::string line; std::getline(lines, line);) okLines += line.find(": ok ") != std::string::npos;
    EXPECT_GE(okLines, 10) << r.out;
}

}  // namespace
}  // namespace qv
