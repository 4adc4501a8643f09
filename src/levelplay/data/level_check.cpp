/*
 * Checks whether a level can be played and won, and returns the faults as text, empty when none
 * was found. CheckPlayable() numbers the catalog, then Place() rebuilds the board from the cell
 * records, and the hanging and target checks work on that board and not on the raw records. Each
 * step adds to one shared fault list and the later steps still run, so one call can report several
 * problems. The bubble pointers in Board refer into the catalog, whose bubble list must not change
 * during the check.
 */
#include "levelplay/data/level_check.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <utility>

namespace qv {

namespace {

// Rows 0 and 1 are the service rows; bubbles in this row hold the rest up. Several messages spell
// it out as "row 2" and have to change along with it.
constexpr int kTopObjectRow = 2;

using CellKey = std::pair<int, int>;  // row, column

struct Board {
    std::map<CellKey, const MainObjectKind*> bubbles;  // what the grid ends up holding
    std::map<int, int> overlayCount;                   // overlay id -> cells holding it
};

std::string Where(std::size_t index) {
    return "cells[" + std::to_string(index) + "]";
}
std::string At(int row, int column) {
    return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

// Replays the placement the grid performs, reporting what it would skip or lose.
Board Place(const LevelConstructSet& level, const GameObjectsSet& catalog, std::vector<std::string>& faults) {
    Board b;
    // Remembers which record first named a cell, so that a duplicate can point back to it.
    std::map<CellKey, std::size_t> firstRecord;
    // Holds the overlay each cell has at this moment. Counting waits until the end, because an
    // overlay may still be replaced or lost.
    std::map<CellKey, int> overlayAt;
    for (std::size_t i = 0; i < level.cells.size(); ++i) {
        auto& rec = level.cells[i];
        if (!level.IsInsideGrid(rec.row, rec.column)) {
            faults.push_back(Where(i) + ": " + At(rec.row, rec.column) + " lies outside the " +
                             std::to_string(level.VertSize()) + "x" + std::to_string(level.HorSize()) +
                             " grid");
            // Objects of a record outside the grid are not placed, so they count neither as
            // support nor towards the target.
            continue;
        }
        CellKey key{rec.row, rec.column};
        auto [it, fresh] = firstRecord.emplace(key, i);
        // emplace leaves the existing entry alone, so it->second is still the first record. The
        // duplicate is reported but its objects are placed all the same: if cells[0] and cells[4]
        // name one cell, the bubble of cells[4] ends up there.
        if (!fresh)
            faults.push_back(Where(i) + ": second record for " + At(rec.row, rec.column) + " (first is " +
                             Where(it->second) + ")");
        for (std::size_t j = 0; j < rec.gridObjects.size(); ++j) {
            auto& st = rec.gridObjects[j];
            std::string path = Where(i) + ".gridObjects[" + std::to_string(j) + "]";
            if (auto* m = catalog.GetMainObject(st.id)) {
                b.bubbles[key] = m;
                overlayAt.erase(key);  // a new bubble replaces the old one and its overlay
                if (m->isDestroyable && m->Protection(st.hits) <= 0) {
                    faults.push_back(path + ": hits " + std::to_string(st.hits) + " leave bubble " +
                                     std::to_string(st.id) + " no protection");
                }
            } else if (catalog.GetOverlayObject(st.id)) {
                // A bubble from an earlier record of the same cell counts here as well.
                if (!b.bubbles.count(key)) {
                    faults.push_back(path + ": overlay " + std::to_string(st.id) +
                                     " has no bubble before it in its cell and will not be created");
                    continue;
                }
                // A further overlay in the same cell replaces the one before, so each cell adds at
                // most one to overlayCount.
                overlayAt[key] = st.id;
            } else {
                faults.push_back(path + ": unknown id " + std::to_string(st.id));
            }
        }
    }
    for (auto& [key, id] : overlayAt) b.overlayCount[id]++;
    return b;
}

std::vector<CellKey> Neighbours(int row, int column) {
    bool even = row % 2 == 0;
    // Odd rows are shifted half a cell to the right. Row 4, column 3 touches columns 2 and 3 in
    // rows 3 and 5; row 3, column 3 touches columns 3 and 4 in rows 2 and 4. The result may lie
    // outside the grid, so callers must look each cell up.
    int up = even ? column - 1 : column;  // left one of the two cells above and below
    return {{row, column - 1}, {row, column + 1}, {row - 1, up},
            {row - 1, up + 1}, {row + 1, up},     {row + 1, up + 1}};
}

// Flood fill from every bubble in row 2 through touching bubbles; whatever it does not reach has
// nothing to hang from.
void CheckHanging(const Board& b, std::vector<std::string>& faults) {
    std::set<CellKey> reached;
    std::queue<CellKey> open;
    for (auto& [key, kind] : b.bubbles) {
        if (key.first == kTopObjectRow) {
            reached.insert(key);
            open.push(key);
        } else if (key.first < kTopObjectRow) {
            faults.push_back("bubble at " + At(key.first, key.second) +
                             " sits in a service row above the ceiling");
        }
    }
    while (!open.empty()) {
        auto [r, c] = open.front();
        open.pop();
        for (auto& n : Neighbours(r, c)) {
            // The row test keeps service-row bubbles from acting as support. insert().second is
            // true only the first time, so a bubble enters the queue once and the loop ends.
            if (n.first >= kTopObjectRow && b.bubbles.count(n) && reached.insert(n).second) open.push(n);
        }
    }
    std::vector<CellKey> loose;
    // The map is ordered by row and then column, so the first loose bubble reported is the topmost
    // one, leftmost within its row.
    for (auto& [key, kind] : b.bubbles) {
        if (key.first > kTopObjectRow && !reached.count(key)) loose.push_back(key);
    }
    if (!loose.empty()) {
        faults.push_back(std::to_string(loose.size()) + " bubble(s) do not hang from row 2 (first at " +
                         At(loose.front().first, loose.front().second) + ")");
    }
}

// Bubbles that no match and no hit can take away; only a fall removes them.
bool Fixed(const MainObjectKind& k) {
    return !k.IsMatchedById() && !k.isDestroyable;
}

void CheckTarget(const LevelConstructSet& level, GameObjectsSet& catalog, const Board& b,
                 std::vector<std::string>& faults) {
    auto& m = level.LevelMission();
    // Called for its numbering, which the id lookup below depends on; it does nothing when the
    // catalog is already numbered.
    catalog.GameTargets();
    auto* target = catalog.GetGameTargetByID(m.gameTargetID);
    if (!target) {
        faults.push_back("levelMission.gameTargetID: " + std::to_string(m.gameTargetID) + " names no target");
        return;
    }
    int topOccupied = 0, topFixed = 0;
    for (auto& [key, kind] : b.bubbles) {
        if (key.first != kTopObjectRow) continue;
        ++topOccupied;
        // Only row 2 matters here: a fixed bubble further down can still fall once its support is
        // gone, but one in row 2 has nothing above it to lose.
        if (Fixed(*kind)) ++topFixed;
    }
    switch (target->kind) {
        case GameTargetType::CollectObjectTarget: {
            int id = target->gridObjectTarget;
            // The id may name an overlay or a bubble, so cells holding that overlay and bubbles of
            // that kind are added together.
            int onBoard = b.overlayCount.count(id) ? b.overlayCount.at(id) : 0;
            for (auto& [key, kind] : b.bubbles) onBoard += kind->id == id ? 1 : 0;
            if (onBoard == 0) {
                // A count of 0 or less passes as long as one object is present, while a count of 5
                // with 3 on the board is a fault.
                faults.push_back("levelMission: the board holds no object " + std::to_string(id) +
                                 " to collect");
            } else if (m.gameTargetCount > onBoard) {
                faults.push_back("levelMission.gameTargetCount: " + std::to_string(m.gameTargetCount) +
                                 " but only " + std::to_string(onBoard) + " on the board");
            }
            break;
        }
        case GameTargetType::PopAllTarget:
            if (topFixed > 0) {
                faults.push_back(
                    "levelMission: " + std::to_string(topFixed) +
                    " bubble(s) in row 2 can neither match nor break, so the board cannot be cleared");
            }
            break;
        case GameTargetType::LoopTopRowTarget: {
            int wanted = m.gameTargetCount < 1 ? target->defaultTargetCount : m.gameTargetCount;
            // The goal is capped by the bubbles present. With 8 wanted, 6 in row 2 and 1 of them
            // fixed, needed is 6 but only 5 can go, which is a fault.
            int needed = std::min(wanted, topOccupied);
            if (topOccupied == 0)
                faults.push_back("levelMission: row 2 holds no bubble to free");
            else if (topOccupied - topFixed < needed) {
                faults.push_back("levelMission.gameTargetCount: " + std::to_string(needed) +
                                 " cells to free but only " + std::to_string(topOccupied - topFixed) +
                                 " bubbles of row 2 can be removed");
            }
            break;
        }
        case GameTargetType::RaiseObjectTarget:
            break;  // needs the scene's climbing object only
    }
}

}  // namespace

std::vector<std::string> CheckPlayable(const LevelConstructSet& level, GameObjectsSet& catalog) {
    std::vector<std::string> faults;
    // Must come before Place(), which looks objects up by id through const lookups that do not
    // number the catalog.
    catalog.Enumerate();
    // A height of 3 is the least that contains row 2.
    if (level.VertSize() < 3)
        faults.push_back("vertSize: " + std::to_string(level.VertSize()) +
                         " leaves no row below the service rows (needs >= 3)");
    if (level.HorSize() < 2)
        faults.push_back("horSize: " + std::to_string(level.HorSize()) + " is too narrow (needs >= 2)");
    Board b = Place(level, catalog, faults);
    if (b.bubbles.empty()) faults.push_back("cells: the level holds no bubble");
    CheckHanging(b, faults);
    auto& m = level.LevelMission();
    // One limit above 0 is enough, either moves or time.
    if (m.timeConstrain <= 0 && m.movesConstrain <= 0) {
        faults.push_back("levelMission: neither movesConstrain nor timeConstrain is above 0");
    }
    CheckTarget(level, catalog, b, faults);
    return faults;
}

}  // namespace qv
