#pragma once
// Boards drawn as text, one legend for every test. A picture lists rows from the top down, one
// symbol per cell, cells separated by blanks; a row may stop early (the rest of it is empty).
//
//   .            empty
//   r g b y p o  a red, green, blue, yellow, pink or orange bubble
//   s x i a      a stone, a blocker, ice, an absorbing bubble
//   n            a bubble that scores nothing (the kind named "plain")
//   R G B        a red, green or blue bubble under the protecting overlay
//   *            a red bubble under the overlay that protects nothing
//
// Symbols name kinds, not ids, so one picture draws the same board on the shipped catalog and on
// a test's own small one; a symbol whose kind the catalog lacks fails the test.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/grid_object_state.h"
#include "levelplay/data/level_construct_set.h"

namespace qv::test {

namespace board_picture {

enum class Cover { None, Protector, Plain };

struct Symbol {
    char symbol;
    const char* kind;
    Cover cover = Cover::None;
};

inline constexpr Symbol kLegend[] = {
    {'r', "red"},
    {'g', "green"},
    {'b', "blue"},
    {'y', "yellow"},
    {'p', "pink"},
    {'o', "orange"},
    {'s', "stone"},
    {'x', "blocker"},
    {'i', "ice"},
    {'a', "absorber"},
    {'n', "plain"},
    {'R', "red", Cover::Protector},
    {'G', "green", Cover::Protector},
    {'B', "blue", Cover::Protector},
    {'*', "red", Cover::Plain},
};

inline int KindId(GameObjectsSet& catalog, const std::string& name) {
    for (const MainObjectKind& k : catalog.MainObjects())
        if (k.name == name) return k.ID();
    return 0;
}

inline int CoverId(GameObjectsSet& catalog, Cover cover) {
    for (const OverlayObjectKind& k : catalog.OverlayObjects())
        if (k.isProtector == (cover == Cover::Protector)) return k.ID();
    return 0;
}

// The objects of one cell, bottom first; empty for "." and for a symbol the catalog cannot draw.
inline std::vector<GridObjectState> ObjectsOf(const std::string& token, GameObjectsSet& catalog) {
    if (token == ".") return {};
    for (const Symbol& s : kLegend) {
        if (token.size() != 1 || token[0] != s.symbol) continue;
        const int kind = KindId(catalog, s.kind);
        const int cover = s.cover == Cover::None ? -1 : CoverId(catalog, s.cover);
        if (kind == 0 || cover == 0) {
            ADD_FAILURE() << "board picture: the catalog has nothing to draw '" << token << "' with";
            return {};
        }
        std::vector<GridObjectState> objects{{kind, 0}};
        if (cover > 0) objects.push_back({cover, 0});
        return objects;
    }
    ADD_FAILURE() << "board picture: '" << token << "' is not in the legend";
    return {};
}

}  // namespace board_picture

// The cells the picture draws; its first row is grid row firstRow.
inline std::vector<GCellObects> DrawBoard(const std::vector<std::string>& picture, GameObjectsSet& catalog,
                                          int firstRow = 0) {
    std::vector<GCellObects> cells;
    for (std::size_t r = 0; r < picture.size(); ++r) {
        std::istringstream in(picture[r]);
        std::string token;
        for (int col = 0; in >> token; ++col) {
            auto objects = board_picture::ObjectsOf(token, catalog);
            if (!objects.empty()) cells.push_back({firstRow + static_cast<int>(r), col, std::move(objects)});
        }
    }
    return cells;
}

// A level of the given size whose first rows the picture draws.
inline std::unique_ptr<LevelConstructSet> DrawLevel(int vertSize, int horSize,
                                                    const std::vector<std::string>& picture,
                                                    GameObjectsSet& catalog) {
    auto level = std::make_unique<LevelConstructSet>();
    level->SetVertSize(vertSize);
    level->SetHorSize(horSize);
    level->cells = DrawBoard(picture, catalog);
    return level;
}

}  // namespace qv::test
