/*
 * Turns a JSON array of one-key objects into the list of actions the simulator plays.
 * Reader.Action chooses the kind by the key and checks the value through Number and Point; a fault
 * is put into words by Fail together with its place in the file. The first fault ends the work and
 * refuses the whole script, so a caller gets either every action or an error, and what the driver
 * relies on, such as a touch having points, is settled before the game starts.
 */
#include "app/sim/sim_script.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "levelplay/data/json_fields.h"
#include "levelplay/data/level_loader.h"

namespace qv {

namespace {

using nlohmann::json;

// The messages below repeat the limits for actions, path points and waiting time as plain text, so
// a changed value needs its message changed too.
constexpr std::size_t kMaxActions = 100000;
constexpr std::size_t kMaxPathPoints = 10000;
constexpr double kMaxWaitSeconds = 3600.0;
// Applies to both signs and is tested on the double, before the value is narrowed to float.
constexpr double kMaxCoordinate = 1000.0;

// Carries the file name and the one error for a whole script.
struct Reader {
    std::string file;
    std::string error;

    // Returns false so that a check can end with "return Fail(...)". Index 3 with key aim in
    // a.json reads "a.json: [3].aim: ...", counted from 0; an empty key leaves out the dot part.
    bool Fail(std::size_t index, const std::string& key, const std::string& fault) {
        error = file + ": [" + std::to_string(index) + "]" + (key.empty() ? "" : "." + key) + ": " + fault;
        return false;
    }

    // The limit itself is allowed, on both sides of 0. A number that is too large has already been
    // written to out when false comes back, so the result must be tested first.
    bool Number(const json& v, double limit, double& out) {
        if (!v.is_number()) return false;
        out = v.get<double>();
        return std::isfinite(out) && std::fabs(out) <= limit;
    }

    // Exactly two numbers; out is written only on success.
    bool Point(const json& v, Vector2& out) {
        double x = 0, y = 0;
        if (!v.is_array() || v.size() != 2 || !Number(v[0], kMaxCoordinate, x) ||
            !Number(v[1], kMaxCoordinate, y))
            return false;
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }

    // Expects a fresh out, because touch points are appended to its path. After false it may be
    // half filled and is to be thrown away.
    bool Action(const json& a, std::size_t i, SimAction& out) {
        if (!a.is_object()) return Fail(i, "", "expected an object with one action key");
        if (a.size() != 1)
            return Fail(i, "", "expected exactly one action key, found " + std::to_string(a.size()));
        // The size was checked above, so the first member is the only one.
        const std::string key = a.begin().key();
        const json& v = a.begin().value();
        if (key == "aim") {
            out.kind = SimAction::Kind::Aim;
            if (!Point(v, out.point)) return Fail(i, key, "expected [x, y] with finite numbers");
        } else if (key == "aimCell") {
            out.kind = SimAction::Kind::AimCell;
            // A number written as 2.0 is a floating-point value to the JSON library and is refused
            // here.
            if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
                return Fail(i, key, "expected [row, column] with whole numbers");
            long long r = v[0].get<long long>(), c = v[1].get<long long>();
            // The bounds make the narrowing to int exact. Whether the grid has such a cell is
            // found out only when the action is played.
            if (r < 0 || c < 0 || r > 100000 || c > 100000)
                return Fail(i, key, "row and column must be 0 or more");
            out.row = static_cast<int>(r);
            out.column = static_cast<int>(c);
        } else if (key == "angle") {
            out.kind = SimAction::Kind::Angle;
            double d = 0;
            if (!Number(v, 360.0, d)) return Fail(i, key, "expected degrees between -360 and 360");
            out.value = static_cast<float>(d);
        } else if (key == "touch") {
            out.kind = SimAction::Kind::Touch;
            // The driver releases the pointer at the last point of the path, so there must be one.
            if (!v.is_array() || v.empty())
                return Fail(i, key, "expected a non-empty array of [x, y] points");
            if (v.size() > kMaxPathPoints) return Fail(i, key, "more than 10000 points");
            for (std::size_t k = 0; k < v.size(); ++k) {
                Vector2 p;
                // The point's place is added to the key: a fault in the third point of the first
                // action reads "[0].touch[2]".
                if (!Point(v[k], p)) return Fail(i, key + "[" + std::to_string(k) + "]", "expected [x, y]");
                out.path.push_back(p);
            }
        } else if (key == "swap") {
            out.kind = SimAction::Kind::Swap;
            if (!v.is_boolean() || !v.get<bool>()) return Fail(i, key, "expected true");
        } else if (key == "wait") {
            out.kind = SimAction::Kind::Wait;
            double s = 0;
            // Number accepts values down to -3600, so negative waits need their own test.
            if (!Number(v, kMaxWaitSeconds, s) || s < 0)
                return Fail(i, key, "expected seconds from 0 to 3600");
            out.value = static_cast<float>(s);
        } else if (key == "booster") {
            out.kind = SimAction::Kind::Booster;
            if (!v.is_number_integer()) return Fail(i, key, "expected a booster id (a whole number)");
            long long id = v.get<long long>();
            // 2147483647 is the largest int, the type the id is stored in.
            if (id < 0 || id > 2147483647) return Fail(i, key, "expected a booster id (a whole number)");
            out.id = static_cast<int>(id);
        } else {
            return Fail(i, "",
                        "unknown action '" + key + "' (aim, aimCell, angle, touch, swap, wait, booster)");
        }
        return true;
    }
};

}  // namespace

LoadResult<std::vector<SimAction>> ParseSimScript(const std::string& text, const std::string& fileName) {
    using Result = LoadResult<std::vector<SimAction>>;
    json doc;
    std::string syntax;
    if (!data_json::ParseDocument(text, doc, syntax)) return Result::Fail(fileName + ": " + syntax);
    if (!doc.is_array()) return Result::Fail(fileName + ": expected a JSON array of actions");
    // Checked before reserve, so an oversized script is refused before memory is set aside for its
    // actions.
    if (doc.size() > kMaxActions) return Result::Fail(fileName + ": more than 100000 actions");
    Reader r{fileName, {}};
    std::vector<SimAction> actions;
    actions.reserve(doc.size());
    for (std::size_t i = 0; i < doc.size(); ++i) {
        // A new action each time, so no path or value is carried over from the one before.
        SimAction a;
        if (!r.Action(doc[i], i, a)) return Result::Fail(r.error);
        actions.push_back(std::move(a));
    }
    return Result::Ok(std::move(actions));
}

// A read error is passed on as it is; otherwise the path serves as the file name in the parser's
// messages.
LoadResult<std::vector<SimAction>> LoadSimScriptFile(const std::string& path) {
    auto text = ReadTextFile(path);
    if (!text) return LoadResult<std::vector<SimAction>>::Fail(text.error());
    return ParseSimScript(text.value(), path);
}

}  // namespace qv
