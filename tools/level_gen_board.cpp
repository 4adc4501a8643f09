#include "tools/level_gen_board.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <sstream>
#include <vector>

#include "platform/random.h"

namespace qv {

namespace {

using nlohmann::json;
using namespace gen_ids;

constexpr int kTopRow = 2;

int RowLength(int row) {
    return row % 2 == 0 ? kGenHorSize : kGenHorSize - 1;
}

// Neighbours in the offset layout: odd rows are one shorter and sit half a cell to the right.
std::vector<std::pair<int, int>> Around(int r, int c) {
    const int lo = r % 2 == 0 ? c - 1 : c;
    return {{r, c - 1}, {r, c + 1}, {r - 1, lo}, {r - 1, lo + 1}, {r + 1, lo}, {r + 1, lo + 1}};
}

struct Board {
    int rows = 0;                        // filled rows from row 2
    std::vector<std::vector<int>> main;  // [row][col] bubble id, 0 = empty
    std::vector<std::vector<int>> overlay;
    bool In(int r, int c) const { return r >= kTopRow && r < kTopRow + rows && c >= 0 && c < RowLength(r); }
    int& At(int r, int c) { return main[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    int Get(int r, int c) const {
        return In(r, c) ? main[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] : 0;
    }
};

bool KeepCell(PlanShape shape, int r, int c, int rows) {
    const int k = r - kTopRow;
    const float centre = (static_cast<float>(RowLength(r)) - 1.0f) / 2.0f;
    const float off = std::fabs(static_cast<float>(c) - centre);
    const float deep = rows > 1 ? static_cast<float>(k) / static_cast<float>(rows - 1) : 0.0f;
    switch (shape) {
        case PlanShape::Full:
            return true;
        case PlanShape::Funnel:
            return off <= std::max(1.0f, 5.5f - deep * 4.0f);
        case PlanShape::Diamond:
            return deep <= 0.5f || off <= std::max(1.0f, 5.5f - (deep - 0.5f) * 8.0f);
        case PlanShape::Arch:
            return k < 2 || off >= 1.6f;
        case PlanShape::Columns:
            return k < 2 || (c + (r % 2)) % 4 != 3;
    }
    return true;
}

// Drops every bubble that does not hang from row 2.
void KeepHanging(Board& b) {
    std::vector<std::vector<char>> held(b.main.size(), std::vector<char>(kGenHorSize, 0));
    std::deque<std::pair<int, int>> q;
    for (int c = 0; c < RowLength(kTopRow); ++c)
        if (b.Get(kTopRow, c)) {
            held[kTopRow][static_cast<std::size_t>(c)] = 1;
            q.push_back({kTopRow, c});
        }
    while (!q.empty()) {
        auto [r, c] = q.front();
        q.pop_front();
        for (auto [nr, nc] : Around(r, c)) {
            if (!b.Get(nr, nc) || held[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)]) continue;
            held[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)] = 1;
            q.push_back({nr, nc});
        }
    }
    for (int r = kTopRow; r < kTopRow + b.rows; ++r)
        for (int c = 0; c < RowLength(r); ++c)
            if (!held[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) b.At(r, c) = 0;
}

const char* Description(PlanGoal goal) {
    switch (goal) {
        case PlanGoal::PopAll:
            return "Pop all the bubbles";
        case PlanGoal::Collect:
            return "Collect the stars";
        case PlanGoal::TopRow:
            return "Free the top row";
        case PlanGoal::Raise:
            return "Help the climber reach the top";
    }
    return "Mission";
}

int TargetId(PlanGoal goal) {
    switch (goal) {
        case PlanGoal::PopAll:
            return kPopAllTarget;
        case PlanGoal::Collect:
            return kCollectTarget;
        case PlanGoal::TopRow:
            return kTopRowTarget;
        case PlanGoal::Raise:
            return kRaiseTarget;
    }
    return kPopAllTarget;
}

}  // namespace

void SetLevelLimit(json& level, bool timed, int limit) {
    json& m = level["levelMission"];
    m.erase("movesConstrain");
    m.erase("timeConstrain");
    m[timed ? "timeConstrain" : "movesConstrain"] = std::max(1, limit);
}

json MakeLevelBoard(const LevelPlan& plan, std::uint64_t seed, int limit) {
    Random rng(seed);
    Board b;
    b.rows = plan.rows;
    // The climber needs empty rows below the bubbles to start from; other levels get room to grow.
    const int vertSize = kTopRow + plan.rows + (plan.goal == PlanGoal::Raise ? 3 : 4);
    b.main.assign(static_cast<std::size_t>(vertSize), std::vector<int>(kGenHorSize, 0));
    b.overlay = b.main;

    // The level's colours: the first three for the opening levels, a shifting set later on.
    std::vector<int> palette;
    const int shift = plan.number <= 3 ? 0 : rng.Range(0, kColourCount);
    for (int k = 0; k < plan.colours; ++k) palette.push_back(kFirstColour + (shift + k) % kColourCount);

    for (int r = kTopRow; r < kTopRow + plan.rows; ++r) {
        for (int c = 0; c < RowLength(r); ++c) {
            if (!KeepCell(plan.shape, r, c, plan.rows)) continue;
            std::vector<int> near;
            for (auto [nr, nc] : Around(r, c))
                if (int id = b.Get(nr, nc)) near.push_back(id);
            int id = palette[static_cast<std::size_t>(rng.Range(0, static_cast<int>(palette.size())))];
            if (!near.empty() && rng.Value() < plan.cluster)
                id = near[static_cast<std::size_t>(rng.Range(0, static_cast<int>(near.size())))];
            b.At(r, c) = id;
        }
    }
    KeepHanging(b);

    // Specials and overlays go below the ceiling row, so every target stays within reach.
    std::vector<std::pair<int, int>> spots;
    for (int r = kTopRow + 1; r < kTopRow + plan.rows; ++r)
        for (int c = 0; c < RowLength(r); ++c)
            if (b.Get(r, c)) spots.push_back({r, c});
    for (std::size_t i = spots.size(); i > 1; --i)
        std::swap(spots[i - 1], spots[static_cast<std::size_t>(rng.Range(0, static_cast<int>(i)))]);
    std::size_t at = 0;
    auto place = [&](int count, int id) {
        for (int k = 0; k < count && at < spots.size(); ++k, ++at)
            b.At(spots[at].first, spots[at].second) = id;
    };
    const PlanSpecials& s = plan.specials;
    place(s.stones, kStone);
    place(s.blockers, kBlocker);
    place(s.ice, kIce);
    place(s.absorbers, kAbsorber);
    place(s.bombs, kBomb);
    place(s.skulls, kSkull);
    place(s.rum, kRum);
    auto overlayOn = [&](int count, int id, int minRow) {
        for (std::size_t k = at; k < spots.size() && count > 0; ++k) {
            auto [r, c] = spots[k];
            if (r < minRow || b.overlay[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) continue;
            b.overlay[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = id;
            --count;
        }
    };
    overlayOn(s.chains, kChains, kTopRow + 1);
    // Stars spread over the board's rows, so the deep ones take digging.
    if (plan.goal == PlanGoal::Collect) overlayOn(plan.stars, kStar, kTopRow + 1);

    json level = json::object();
    level["vertSize"] = vertSize;
    level["horSize"] = kGenHorSize;
    level["backGroundNumber"] = plan.section;
    json mission = {{"description", Description(plan.goal)},
                    {"gameTargetID", TargetId(plan.goal)},
                    {"gameTargetCount", plan.goal == PlanGoal::TopRow ? plan.topRowCount : 0}};
    level["levelMission"] = mission;
    SetLevelLimit(level, plan.timed, limit);
    json cells = json::array();
    for (int r = kTopRow; r < kTopRow + plan.rows; ++r) {
        for (int c = 0; c < RowLength(r); ++c) {
            const int id = b.Get(r, c);
            if (!id) continue;
            json objects = json::array({{{"id", id}}});
            if (int o = b.overlay[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                objects.push_back({{"id", o}});
            cells.push_back({{"row", r}, {"column", c}, {"gridObjects", std::move(objects)}});
        }
    }
    level["cells"] = std::move(cells);
    return level;
}

std::string LevelText(const json& level) {
    std::ostringstream out;
    out << "{\"vertSize\": " << level["vertSize"] << ", \"horSize\": " << level["horSize"]
        << ", \"backGroundNumber\": " << level["backGroundNumber"]
        << ",\n  \"levelMission\": " << level["levelMission"].dump() << ",\n  \"cells\": [\n";
    const json& cells = level["cells"];
    for (std::size_t i = 0; i < cells.size(); ++i)
        out << "    " << cells[i].dump() << (i + 1 < cells.size() ? ",\n" : "\n");
    out << "  ]\n}\n";
    return out.str();
}

}  // namespace qv
