/*
 * Feeds level and catalog text to the JSON loaders and compares either the loaded fields or the
 * exact error string. Most bad inputs are the shared fixture text with one spot changed by
 * Replace, so the expected message follows from that one edit. Level tests parse the fixture
 * catalog first, because ParseLevel checks ids against it. A failed parse yields one message that
 * starts with the source name passed in, followed by a JSON path or by a line and column. The
 * fixture layout and these strings are therefore tied together, down to cell indexes and columns.
 */
#include <gtest/gtest.h>

#include "levelplay/data/level_loader.h"
#include "test_fixtures.h"

namespace qv {
namespace {

using test::Catalog;
using test::Replace;

TEST(LevelLoader, ReadsTheFieldsOfAGoodLevel) {
    auto catalog = Catalog();
    auto r = ParseLevel(test::kLevel, "levels/level_007.json", *catalog);
    ASSERT_TRUE(r.ok()) << r.error();
    auto& level = *r.value();
    EXPECT_EQ(level.name, "level_007");
    EXPECT_EQ(level.VertSize(), 5);
    EXPECT_EQ(level.HorSize(), 3);
    EXPECT_EQ(level.BackGround(), 1);
    ASSERT_EQ(level.cells.size(), 4u);
    // The fixture writes no hits for object 11, so its 0 here is the default, while the 0 of
    // 100001 is read from the text.
    EXPECT_EQ(level.cells[3].gridObjects, (std::vector<GridObjectState>{{11, 0}, {100001, 0}}));
    EXPECT_EQ(level.LevelMission().Description(), "Pop");
    EXPECT_EQ(level.LevelMission().MovesConstrain(), 10);
    EXPECT_EQ(level.LevelMission().GameTargetID(), 400001);
    // The fixture has no getShootBubbleMode key, so this pins the default; the edit below adds the
    // key to see the other mode read.
    EXPECT_EQ(level.getShootBubbleMode, NewBubbleColours::FromBoardAtStart);
    auto current = ParseLevel(Replace(test::kLevel, R"("horSize": 3,)",
                                      R"("horSize": 3, "getShootBubbleMode": "FromCurrentBoard",)"),
                              "l.json", *catalog);
    ASSERT_TRUE(current.ok()) << current.error();
    EXPECT_EQ(current.value()->getShootBubbleMode, NewBubbleColours::FromCurrentBoard);
}

// Marks the border between loading and playability. Row 9 does not exist in a grid of 5 rows, but
// it lies within the 0 to 200 that the loader accepts, so parsing succeeds; CheckPlayable is what
// reports cells outside the grid.
TEST(LevelLoader, KeepsWhatTheGridTolerates) {
    auto catalog = Catalog();
    // A record outside the grid, an overlay before its bubble and a record without objects.
    std::string text = Replace(test::kLevel, R"({"row": 2, "column": 0, "gridObjects": [{"id": 10}]})",
                               R"({"row": 9, "column": 0, "gridObjects": [{"id": 10}]},
                                  {"row": 2, "column": 0, "gridObjects": [{"id": 100000}, {"id": 10}]},
                                  {"row": 4, "column": 0})");
    auto r = ParseLevel(text, "l.json", *catalog);
    ASSERT_TRUE(r.ok()) << r.error();
    // One of the fixture's 4 records is replaced by three, so 4 - 1 + 3 = 6 records must survive,
    // including the one without gridObjects.
    EXPECT_EQ(r.value()->cells.size(), 6u);
    // The odd record stays first, which shows that file order is kept. Messages that name cells[i]
    // depend on that.
    EXPECT_EQ(r.value()->cells[0].row, 9);
}

// One edit of the level text and the full message it must cause. Replace changes only the first
// match and fails the test when from is absent, so from must be picked with care: the text for id
// 10 hits cells[0], while "row": 3 first occurs in cells[3].
struct BadLevel {
    const char* what;
    std::string from, to;
    std::string message;
};

// Pins message wording, path and order of checks. When a key is renamed, as with cells to cellz,
// the new name is reported as unknown and the absence of the old one is not mentioned, because
// parsing gives up at a single fault.
TEST(LevelLoader, RejectsABadFileWithOneMessage) {
    auto catalog = Catalog();
    const BadLevel cases[] = {
        {"syntax", R"("horSize": 3,)", R"("horSize": 3)",
         "lvl.json: line 2, column 48: JSON syntax error while parsing object - unexpected string "
         "literal; expected '}'"},
        {"wrong type", R"("vertSize": 5)", R"("vertSize": "5")",
         "lvl.json: vertSize: expected an integer, got a string"},
        {"fraction", R"("vertSize": 5)", R"("vertSize": 5.5)",
         "lvl.json: vertSize: expected an integer, got a number with a fraction"},
        {"missing size", R"("vertSize": 5, )", "", "lvl.json: vertSize: missing required key"},
        {"misspelt key", R"("cells": [)", R"("cellz": [)", "lvl.json: cellz: unknown key"},
        {"negative size", R"("horSize": 3)", R"("horSize": -3)",
         "lvl.json: horSize: must be between 1 and 40, got -3"},
        {"too big", R"("vertSize": 5)", R"("vertSize": 201)",
         "lvl.json: vertSize: must be between 1 and 200, got 201"},
        {"huge", R"("vertSize": 5)", R"("vertSize": 18446744073709551615)",
         "lvl.json: vertSize: must be between 1 and 200, got 18446744073709551615"},
        {"unknown id", R"([{"id": 11}, {"id": 100001)", R"([{"id": 11}, {"id": 100002)",
         "lvl.json: cells[3].gridObjects[1].id: unknown id 100002"},
        {"booster in cell", R"({"id": 10}]})", R"({"id": 300000}]})",
         "lvl.json: cells[0].gridObjects[0].id: unknown id 300000"},
        {"negative hits", R"("hits": 0)", R"("hits": -1)",
         "lvl.json: cells[3].gridObjects[1].hits: must be between 0 and 100, got -1"},
        {"missing id", R"({"id": 100001, "hits": 0})", R"({"hits": 0})",
         "lvl.json: cells[3].gridObjects[1].id: missing required key"},
        {"cell not object", R"({"row": 2, "column": 1, "gridObjects": [{"id": 11}]})", "7",
         "lvl.json: cells[1]: expected an object, got an integer"},
        {"negative row", R"("row": 3)", R"("row": -3)",
         "lvl.json: cells[3].row: must be between 0 and 200, got -3"},
        {"objects not list", R"([{"id": 11}, {"id": 100001, "hits": 0}])", R"({"id": 11})",
         "lvl.json: cells[3].gridObjects: expected an array, got an object"},
        {"negative moves", R"("movesConstrain": 10)", R"("movesConstrain": -10)",
         "lvl.json: levelMission.movesConstrain: must be between 0 and 100000, got -10"},
        {"unknown target", R"("gameTargetID": 400001)", R"("gameTargetID": 400003)",
         "lvl.json: levelMission.gameTargetID: unknown target id 400003"},
        {"mission typo", R"("movesConstrain")", R"("moveConstrain")",
         "lvl.json: levelMission.moveConstrain: unknown key"},
        {"no mission", R"("levelMission")", R"("mission")", "lvl.json: mission: unknown key"},
        {"description type", R"("description": "Pop")", R"("description": null)",
         "lvl.json: levelMission.description: expected a string, got null"},
        {"colour mode", R"("horSize": 3,)", R"("horSize": 3, "getShootBubbleMode": "FromNowhere",)",
         "lvl.json: getShootBubbleMode: unknown mode \"FromNowhere\" (expected FromBoardAtStart or "
         "FromCurrentBoard)"},
    };
    for (auto& c : cases) {
        std::string text = Replace(test::kLevel, c.from, c.to);
        auto r = ParseLevel(text, "lvl.json", *catalog);
        // Stops the test at the first case that parses, since there would be no error to compare.
        // A wrong message below only records a failure, and the remaining cases still run.
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error(), c.message) << c.what;
    }
}

// Covers faults that belong to the document as a whole and are easier to write from scratch than
// as an edit: a wrong root type, empty text, absent sections, excessive nesting and a file that
// cannot be opened.
TEST(LevelLoader, WholeDocumentFaults) {
    auto catalog = Catalog();
    EXPECT_EQ(ParseLevel("[1, 2]", "a.json", *catalog).error(), "a.json: expected an object, got an array");
    EXPECT_EQ(
        ParseLevel("", "a.json", *catalog).error(),
        "a.json: line 1, column 1: JSON syntax error while parsing value - unexpected end of input; expected "
        "'[', '{', or a literal");
    // An empty cells list is accepted by the loader, so the missing mission is what gets reported.
    EXPECT_EQ(ParseLevel(R"({"vertSize": 5, "horSize": 3, "cells": []})", "a.json", *catalog).error(),
              "a.json: levelMission: missing required key");
    EXPECT_EQ(ParseLevel(R"({"vertSize": 5, "horSize": 3, "levelMission": {}})", "a.json", *catalog).error(),
              "a.json: cells: missing required key");
    EXPECT_EQ(ParseLevel("{\"a\":\n" + std::string(100000, '['), "deep.json", *catalog).error(),
              "deep.json: line 2, column 64: values nested deeper than 64 levels");
    // A file that cannot be opened comes back as an ordinary error with the path as its prefix, so
    // callers handle it like a parse failure.
    EXPECT_EQ(LoadLevelFile("/nonexistent/level.json", *catalog).error(),
              "/nonexistent/level.json: cannot open the file");
}

// The catalog counterpart of BadLevel, applied to kCatalog with the same first-match rule.
struct BadCatalog {
    const char* what;
    std::string from, to;
    std::string message;
};

// Null slots are refused in the bubble and overlay lists, yet the unedited fixture has them in
// boosterObjects and gameTargets, where they are allowed. The collect cases separate an id that
// does not exist (100002) from one that exists but may not be a target (100000, which leaves
// canUseAsTarget at its default).
TEST(CatalogLoader, RejectsABadCatalogWithOneMessage) {
    const BadCatalog cases[] = {
        {"bubble gap", R"({"picture": "bubble_1", "canUseAsShootBubbles": true},)", "null,",
         "cat.json: mainObjects[1]: empty slot: the bubble list must not have gaps"},
        {"overlay gap", R"({"picture": "overlay_chain", "isProtector": true},)", "null,",
         "cat.json: overlayObjects[0]: empty slot: the overlay list must not have gaps"},
        {"no picture", R"({"picture": "bubble_stone", "match": "NotMatch"})", R"({"match": "NotMatch"})",
         "cat.json: mainObjects[2].picture: missing required key"},
        {"bad match", R"("NotMatch")", R"("Never")",
         "cat.json: mainObjects[2].match: unknown match kind \"Never\" (expected ById, NotMatch or "
         "BlockAnyMatch)"},
        {"bad flag", R"("isProtector": true)", R"("isProtector": 1)",
         "cat.json: overlayObjects[0].isProtector: expected a boolean, got an integer"},
        {"bad target kind", R"("PopAllTarget")", R"("PopAll")",
         "cat.json: gameTargets[2].kind: unknown target kind \"PopAll\" (expected CollectObjectTarget, "
         "PopAllTarget, LoopTopRowTarget or RaiseObjectTarget)"},
        {"collect unknown", R"("gridObjectTarget": 100001)", R"("gridObjectTarget": 100002)",
         "cat.json: gameTargets[0].gridObjectTarget: unknown id 100002"},
        {"collect not usable", R"("gridObjectTarget": 100001)", R"("gridObjectTarget": 100000)",
         "cat.json: gameTargets[0].gridObjectTarget: id 100000 has canUseAsTarget false"},
        {"collect without object", R"(, "gridObjectTarget": 100001)", "",
         "cat.json: gameTargets[0].gridObjectTarget: missing required key"},
        {"ball", R"("BlastBallFunc")", R"("Blast")",
         "cat.json: boosterObjects[1].ballTemplate: unknown ball behaviour \"Blast\""},
        {"no backgrounds", R"(["bg0", "bg1"])", "[]", "cat.json: backGrounds: needs at least one picture"},
        {"missing list", R"("boosterObjects")", R"("boosters")", "cat.json: boosters: unknown key"},
    };
    for (auto& c : cases) {
        std::string text = Replace(test::kCatalog, c.from, c.to);
        auto r = ParseCatalog(text, "cat.json");
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error(), c.message) << c.what;
    }
    // Removes the whole list where the last table case renames it, because a renamed key is
    // reported as unknown and would hide the missing-key message.
    std::string noBoosters = Replace(
        test::kCatalog,
        R"("boosterObjects": [null, {"ballTemplate": "BlastBallFunc", "picture": "ball_blast"}],)", "");
    EXPECT_EQ(ParseCatalog(noBoosters, "cat.json").error(), "cat.json: boosterObjects: missing required key");
}

// Ids are given out while loading, and empty slots use up no number. Targets sit at indexes 0, 2
// and 3 and get 400000, 400001 and 400002; the first real booster is at index 1 and still gets
// 300000.
TEST(CatalogLoader, LoadedCatalogIsNumbered) {
    auto catalog = Catalog();
    EXPECT_TRUE(catalog->Enumerated());
    EXPECT_EQ(catalog->boosterObjects[1]->id, 300000);
    EXPECT_EQ(catalog->gameTargets[3]->id, 400002);
    EXPECT_EQ(catalog->GetMainObject(12)->match, Match::NotMatch);
    EXPECT_TRUE(catalog->GetOverlayObject(100000)->isProtector);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Cuts valid text short at many points to see that the parser returns an error for each prefix
// instead of accepting it. Trailing blanks are stripped first, since losing only those would leave
// a complete document that parses.
TEST(LevelLoader, EveryTruncationOfAFileFailsCleanly) {
    auto catalog = ParseCatalog(test::kCatalog, "catalog.json").value();
    std::string level = test::kLevel;
    while (!level.empty() && (level.back() == '\n' || level.back() == ' ')) level.pop_back();
    // Runs from the empty string up to the text without its final brace, which is the longest
    // prefix that is still incomplete.
    for (std::size_t n = 0; n < level.size(); ++n) {
        auto r = ParseLevel(level.substr(0, n), "cut.json", *catalog);
        ASSERT_FALSE(r.ok()) << n;
        // A result of 0 from rfind with start 0 means the error begins with this text. Each cut
        // must therefore be reported as a syntax error with a position, not as a missing key.
        EXPECT_EQ(r.error().rfind("cut.json: line ", 0), 0u) << r.error();
    }
    std::string catalogText = test::kCatalog;
    // Samples every seventh length to keep the run short. The bound n + 1 < size leaves out at
    // least two characters, so a single trailing newline in the fixture could not turn the last
    // prefix into a whole document.
    for (std::size_t n = 0; n + 1 < catalogText.size(); n += 7) {
        EXPECT_FALSE(ParseCatalog(catalogText.substr(0, n), "cut.json").ok()) << n;
    }
}

}  // namespace
}  // namespace qv
