// `qvbubbles edit` as a program: bad input gives one line and status 2, no display a clear
// refusal, and the files it was given are never written on the way.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "editor_fixtures.h"

namespace qv {
namespace {

class EditCommand : public test::EditorFolder {
protected:
    // Runs the program without any display; returns the exit status, standard error in `err`.
    int Run(const std::string& args) {
        const std::string errPath = Path("stderr.txt");
        std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(QV_BINARY) +
                          " edit " + args + " >/dev/null 2>'" + errPath + "'";
        int rc = std::system(cmd.c_str());
        err = test::ReadAll(errPath);
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    int Lines() const {
        int n = 0;
        for (char c : err) n += c == '\n';
        return n;
    }
    std::string err;
};

TEST_F(EditCommand, BadInputGivesOneLineNamingTheFault) {
    test::WriteAll(Path("bad.json"),
                   R"({"vertSize": 6, "horSize": 4, "levelMission": {}, "cells": [{"row": 2}]})");
    ASSERT_EQ(::mkfifo(Path("pipe.json").c_str(), 0600), 0);
    test::WriteAll(Path("inner/catalog.json"), test::kEditCatalog);
    test::WriteAll(Path("inner/climbs.json"), R"({"levels": ["../levels/level_001.json"]})");
    test::WriteAll(Path("inner/absolute.json"),
                   R"({"levels": [")" + Path("levels/level_001.json") + R"("]})");
    struct Case {
        std::string args;
        std::string says;
    };
    const Case cases[] = {
        {"--frobnicate", "--frobnicate"},
        {"--level 0 '" + Path("levels.json") + "'", "--level"},
        {"'" + Path("missing.json") + "'", "missing.json"},
        {"'" + Path("bad.json") + "' --catalog '" + Path("catalog.json") + "'", "cells[0]"},
        {"'" + Path("levels.json") + "' --catalog '" + Path("nope.json") + "'", "nope.json"},
        {"a.json b.json", "one FILE"},
        // A script that never ends or never opens is refused before it is read.
        {"--ui-script /dev/zero '" + Path("levels.json") + "'", "not a plain file"},
        {"--ui-script '" + Path("pipe.json") + "' '" + Path("levels.json") + "'", "not a plain file"},
        // The editor saves the levels it opened: a list cannot point it outside its folder.
        {"'" + Path("inner/climbs.json") + "'", "outside the list's folder"},
        {"'" + Path("inner/absolute.json") + "'", "outside the list's folder"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), 2) << c.args;
        EXPECT_EQ(Lines(), 1) << c.args << "\n" << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.args << "\n" << err;
    }
}

TEST_F(EditCommand, WithoutADisplayItSaysSoAndLeavesTheFilesAlone) {
    const std::string before = test::ReadAll(Path("levels/level_001.json"));
    EXPECT_EQ(Run("'" + Path("levels.json") + "'"), 1);
    EXPECT_NE(err.find("display"), std::string::npos) << err;
    EXPECT_EQ(test::ReadAll(Path("levels/level_001.json")), before);
}

}  // namespace
}  // namespace qv
