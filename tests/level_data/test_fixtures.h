#pragma once
// A tiny catalog and level shared by the loader and playability tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levelplay/data/level_loader.h"

namespace qv::test {

// Bubbles 10 (red), 11 (blue), 12 (stone, NotMatch); overlays 100000 (chains), 100001 (star);
// targets 400000 collect stars, (empty slot), 400001 pop all, 400002 top row.
inline const std::string kCatalog = R"({
  "backGrounds": ["bg0", "bg1"],
  "mainObjects": [
    {"picture": "bubble_0", "canUseAsShootBubbles": true},
    {"picture": "bubble_1", "canUseAsShootBubbles": true},
    {"picture": "bubble_stone", "match": "NotMatch"}
  ],
  "overlayObjects": [
    {"picture": "overlay_chain", "isProtector": true},
    {"picture": "overlay_star", "canUseAsTarget": true}
  ],
  "boosterObjects": [null, {"ballTemplate": "BlastBallFunc", "picture": "ball_blast"}],
  "gameTargets": [
    {"kind": "CollectObjectTarget", "gridObjectTarget": 100001},
    null,
    {"kind": "PopAllTarget"},
    {"kind": "LoopTopRowTarget"}
  ]
})";

// 5 rows of 3 (odd rows 2): row 2 full, one bubble hanging below, a star on it.
inline const std::string kLevel = R"({
  "vertSize": 5, "horSize": 3, "backGroundNumber": 1,
  "levelMission": {"description": "Pop", "movesConstrain": 10, "gameTargetID": 400001},
  "cells": [
    {"row": 2, "column": 0, "gridObjects": [{"id": 10}]},
    {"row": 2, "column": 1, "gridObjects": [{"id": 11}]},
    {"row": 2, "column": 2, "gridObjects": [{"id": 10}]},
    {"row": 3, "column": 1, "gridObjects": [{"id": 11}, {"id": 100001, "hits": 0}]}
  ]
})";

inline std::shared_ptr<GameObjectsSet> Catalog() {
    auto c = ParseCatalog(kCatalog, "catalog.json");
    EXPECT_TRUE(c.ok()) << c.error();
    return c.value();
}

// The text with the first occurrence of from replaced (a failure when there is none).
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace qv::test
