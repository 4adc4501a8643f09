/*
 * Turns a planned level into the JSON the game loads, and that JSON into the text of its file. The
 * board is first sketched from the plan's design, then its filled cells become rows of object ids,
 * with colour slots mapped through a shuffled palette. The same plan, seed, limit and variation
 * are meant to give the same board, so a level can be retuned by changing its limit alone.
 */
#include "tools/level_gen_board.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/random.h"
#include "tools/level_sketch.h"

namespace qv {

namespace {

using nlohmann::json;
using namespace gen_ids;

// Sketch row 0 lands on this level row, so the rows above it stay empty.
constexpr int kTopRow = 2;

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

// Colour has no fixed id here: its cells take theirs from the palette in MakeLevelBoard.
int IdOf(SketchKind kind) {
    switch (kind) {
        case SketchKind::Stone:
            return kStone;
        case SketchKind::Blocker:
            return kBlocker;
        case SketchKind::Ice:
            return kIce;
        case SketchKind::Absorber:
            return kAbsorber;
        case SketchKind::Bomb:
            return kBomb;
        case SketchKind::Skull:
            return kSkull;
        case SketchKind::Rum:
            return kRum;
        case SketchKind::Empty:
        case SketchKind::Colour:
            break;
    }
    return 0;
}

}  // namespace

// Both keys are erased first, so a level carries exactly one kind of limit however often it is
// set.
void SetLevelLimit(json& level, bool timed, int limit) {
    json& m = level["levelMission"];
    m.erase("movesConstrain");
    m.erase("timeConstrain");
    m[timed ? "timeConstrain" : "movesConstrain"] = std::max(1, limit);
}

json MakeLevelBoard(const LevelPlan& plan, std::uint64_t seed, int limit, int variation) {
    Design design = plan.design;
    // Variation can only raise the raggedness: a design with 1 and a variation of 2 gets 2, while
    // a variation of 0 changes nothing.
    design.ragged = std::max(design.ragged, variation);
    const Sketch s = DesignBoard(design, seed);
    // The level's colours are the first n of the catalog, so a new colour is new for good; which
    // slot of the design gets which of them changes from level to level.
    Random rng(seed ^ 0x5bd1e995ull);
    // At least 1, because the slot is taken modulo this count below.
    const int colours = std::clamp(plan.design.colours, 1, kColourCount);
    std::vector<int> palette;
    for (int k = 0; k < colours; ++k) palette.push_back(kFirstColour + k);
    for (std::size_t i = palette.size(); i > 1; --i)
        std::swap(palette[i - 1], palette[static_cast<std::size_t>(rng.Range(0, static_cast<int>(i)))]);

    json level = json::object();
    const int below = plan.goal == PlanGoal::Raise ? kClimberRoomBelow : kRoomBelow;
    level["vertSize"] = kTopRow + s.Rows() + below;
    level["horSize"] = s.Width();
    level["backGroundNumber"] = plan.section;
    if (plan.currentColours) level["getShootBubbleMode"] = "FromCurrentBoard";
    json mission = {{"description", Description(plan.goal)},
                    {"gameTargetID", TargetId(plan.goal)},
                    {"gameTargetCount", plan.goal == PlanGoal::TopRow ? plan.topRowCount : 0}};
    level["levelMission"] = mission;
    // Must follow the assignment of levelMission, which would otherwise replace the object and
    // drop the limit.
    SetLevelLimit(level, plan.timed, limit);
    json cells = json::array();
    for (const HexPos& p : s.Filled()) {
        const SketchCell& c = s.At(p);
        // Slots past the palette wrap round: with 3 colours, slot 4 takes palette[1].
        const int id =
            c.kind == SketchKind::Colour ? palette[static_cast<std::size_t>(c.slot % colours)] : IdOf(c.kind);
        json objects = json::array({{{"id", id}}});
        if (c.chains) objects.push_back({{"id", kChains}});
        // Stars in the design are dropped under any other goal.
        if (c.star && plan.goal == PlanGoal::Collect) objects.push_back({{"id", kStar}});
        cells.push_back({{"row", kTopRow + p.k}, {"column", p.c}, {"gridObjects", std::move(objects)}});
    }
    level["cells"] = std::move(cells);
    return level;
}

// Writes one cell per line. Fields are named one by one, so a field added to MakeLevelBoard must
// be added here too, or it is missing from the file although the tuning runs saw it.
std::string LevelText(const json& level) {
    std::ostringstream out;
    out << "{\"vertSize\": " << level["vertSize"] << ", \"horSize\": " << level["horSize"]
        << ", \"backGroundNumber\": " << level["backGroundNumber"];
    if (level.contains("getShootBubbleMode"))
        out << ", \"getShootBubbleMode\": " << level["getShootBubbleMode"];
    out << ",\n  \"levelMission\": " << level["levelMission"].dump() << ",\n  \"cells\": [\n";
    const json& cells = level["cells"];
    for (std::size_t i = 0; i < cells.size(); ++i)
        out << "    " << cells[i].dump() << (i + 1 < cells.size() ? ",\n" : "\n");
    out << "  ]\n}\n";
    return out.str();
}

}  // namespace qv
