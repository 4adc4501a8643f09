#pragma once
// A tiny catalog, level and level list on disk for the editor tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "levelplay/data/level_loader.h"

namespace qv::test {

// Bubbles 10 (red), 11 (blue); overlay 100000 (a star, a collect target); targets 400000 collect
// stars, (empty slot), 400001 pop all, 400002 top row.
inline const std::string kEditCatalog = R"({
  "backGrounds": ["bg0", "bg1", "bg2"],
  "mainObjects": [
    {"picture": "bubble_0", "canUseAsShootBubbles": true},
    {"picture": "bubble_1", "canUseAsShootBubbles": true}
  ],
  "overlayObjects": [{"picture": "overlay_star", "canUseAsTarget": true}],
  "boosterObjects": [],
  "gameTargets": [
    {"kind": "CollectObjectTarget", "gridObjectTarget": 100000, "defaultDescription": "Collect the stars"},
    null,
    {"kind": "PopAllTarget", "defaultDescription": "Pop them all"},
    {"kind": "LoopTopRowTarget", "defaultDescription": "Free the top row"}
  ]
})";

// 6 rows of 4 (odd rows 3): a red ceiling row.
inline const std::string kEditLevel = R"({"vertSize": 6, "horSize": 4,
  "levelMission": {"description": "Pop", "movesConstrain": 10, "gameTargetID": 400001},
  "cells": [
    {"row": 2, "column": 0, "gridObjects": [{"id": 10}]},
    {"row": 2, "column": 1, "gridObjects": [{"id": 10}]},
    {"row": 2, "column": 2, "gridObjects": [{"id": 10}]},
    {"row": 2, "column": 3, "gridObjects": [{"id": 10}]}
  ]})";

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteAll(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A content folder of its own per test: catalog.json, levels.json and levels/level_001.json.
class EditorFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(::testing::TempDir()) /
              ("qv_editor_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        WriteAll(Path("catalog.json"), kEditCatalog);
        WriteAll(Path("levels/level_001.json"), kEditLevel);
        WriteAll(Path("levels.json"), R"({"levels": ["levels/level_001.json"]})");
        auto loaded = ParseCatalog(kEditCatalog, "catalog.json");
        ASSERT_TRUE(loaded) << loaded.error();
        catalog = loaded.value();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // Temporary files that a save left behind.
    int StrayFiles() const {
        int n = 0;
        for (auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (e.is_regular_file() && e.path().string().find(".saving-") != std::string::npos) ++n;
        return n;
    }

    std::filesystem::path dir;
    std::shared_ptr<GameObjectsSet> catalog;
};

}  // namespace qv::test
