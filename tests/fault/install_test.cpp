// What `make install` puts in place works on its own: the installed program finds its levels
// beside it, and the desktop entry names the program and an icon that was really drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fault_support.h"

namespace qv::fault {
namespace {

namespace fs = std::filesystem;

// Width and height from a PNG's header chunk; 0 when it is no PNG.
std::pair<int, int> PngSize(const std::string& bytes) {
    // The 24 bytes cover the signature (0-7), the chunk length (8-11), the type (12-15), the width
    // (16-19) and the height (20-23).
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    // PNG stores numbers with the high byte first: 0, 0, 1, 0 gives 256. Without the unsigned
    // cast, bytes from 128 up could count as negative.
    auto big = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {big(16), big(20)};
}

TEST(Install, PutsAProgramThatRunsFromItsOwnFilesWithEntryAndIcons) {
    // The folder holding the tested binary is taken as the CMake build folder to install from.
    fs::path build = fs::path(QV_BINARY).parent_path();
    if (!fs::exists(build / "icons" / "256" / "qvbubbles.png"))
        GTEST_SKIP() << "the qv_icons target is not built";
    TempFolder files;
    std::string prefix = files.File("prefix");
    std::string command = "cmake --install '" + build.string() + "' --prefix '" + prefix + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // From here RunGame starts the installed copy instead of the one in the build folder.
    RunOptions installed;
    installed.binary = prefix + "/bin/qvbubbles";
    GameRun version = RunGame({"--version"}, installed);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("qvbubbles ", 0), 0u) << version.out;

    std::string content = prefix + "/share/qvbubbles/content";
    // No content folder is passed, so level 1 has to be found by the program itself. The script
    // holds one entry, hence one shot in the report.
    GameRun played = RunGame({"sim", "--level", "1", "--script", StraightShotScript(files)}, installed);
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(played.report["shots"].size(), 1u) << played.out;
    GameRun checked = RunGame({"validate", content + "/levels.json"}, installed);
    EXPECT_EQ(checked.status, 0) << checked.out;

    std::string entry = ReadBytes(prefix + "/share/applications/qvbubbles.desktop");
    // The newlines on both sides make the whole line match, so "TryExec=qvbubbles" or an Exec line
    // with extra arguments would not pass.
    EXPECT_NE(entry.find("\nExec=qvbubbles\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=qvbubbles\n"), std::string::npos) << entry;
    for (int size : {48, 256}) {
        std::string dir = std::to_string(size) + "x" + std::to_string(size);
        auto png = ReadBytes(prefix + "/share/icons/hicolor/" + dir + "/apps/qvbubbles.png");
        EXPECT_EQ(PngSize(png), std::make_pair(size, size)) << dir;
    }
}

TEST(IconCommand, RefusesBadSizesAndUnwritableFilesWithOneLine) {
    TempFolder files;
    // A good call comes first, so the refusals below cannot pass merely because the command always
    // fails.
    GameRun drawn = RunGame({"icon", files.File("i.png"), "--size", "64"});
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(PngSize(ReadBytes(files.File("i.png"))), std::make_pair(64, 64));

    // In order: no output path, a size too small, a size with trailing letters, an unknown flag
    // and a folder that does not exist.
    const std::vector<std::vector<std::string>> bad = {
        {"icon"},
        {"icon", files.File("a.png"), "--size", "8"},
        {"icon", files.File("a.png"), "--size", "64px"},
        {"icon", files.File("a.png"), "--colour"},
        {"icon", files.File("no/such/folder/a.png")},
    };
    for (const auto& args : bad) {
        GameRun r = RunGame(args);
        // A crash also gives a nonzero status (-1), so the single prefixed error line is what
        // shows a deliberate refusal.
        EXPECT_NE(r.status, 0) << args.back();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind("qvbubbles icon: ", 0), 0u) << r.err;
    }
}

}  // namespace
}  // namespace qv::fault
