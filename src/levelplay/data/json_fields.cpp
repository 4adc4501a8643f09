/*
 * Parses JSON text and reads typed, range-checked values from it. ParseDocument() reports bad text
 * through its return value and an error string, whereas the checks and readers that follow throw
 * DataFault through Fail(). Callers pass the path of each value down, extending it with Child()
 * and Index(), so that a fault names the exact place. The Opt forms add only a presence test in
 * front of the matching reader.
 */
#include "levelplay/data/json_fields.h"

#include <algorithm>
#include <cstring>

namespace qv::data_json {

void Fail(const std::string& path, const std::string& fault) {
    // DataFault does not derive from std::exception, so a handler for std::exception will not
    // catch it; callers have to catch DataFault itself.
    throw DataFault{path, fault};
}

std::string FormatFault(const std::string& fileName, const DataFault& f) {
    return f.path.empty() ? fileName + ": " + f.fault : fileName + ": " + f.path + ": " + f.fault;
}

std::string Child(const std::string& path, const std::string& key) {
    // The root has an empty path, so its keys get no leading dot: "cells" at the root,
    // "cells[3].row" below it.
    return path.empty() ? key : path + "." + key;
}

std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

std::string TypeName(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        // The parser stores 3.0 and 1e2 as floating point too, so ReadInt() rejects them with this
        // wording although their value is whole.
        case Json::value_t::number_float:
            return "a number with a fraction";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        default:
            return "an unsupported value";
    }
}

namespace {

// The 64th open bracket is still accepted and the 65th is refused.
constexpr int kMaxNesting = 64;

// The parser recurses per nesting level; a hostile file of a million '[' would exhaust the stack,
// so depth is measured first. Returns false with the place of the first level too deep.
bool NestingWithinBound(const std::string& text, std::string& error) {
    int depth = 0, line = 1, column = 0;
    // Brackets inside strings do not nest, so strings are tracked, including escapes: in "a\"["
    // the escaped quote does not end the string and the bracket is not counted.
    bool inString = false, escaped = false;
    for (char ch : text) {
        ++column;
        if (ch == '\n') {
            ++line;
            column = 0;
        }
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
            continue;
        }
        if (ch == '"')
            inString = true;
        else if (ch == '[' || ch == '{') {
            if (++depth > kMaxNesting) {
                error = "line " + std::to_string(line) + ", column " + std::to_string(column) +
                        ": values nested deeper than " + std::to_string(kMaxNesting) + " levels";
                return false;
            }
        } else if (ch == ']' || ch == '}') {
            // Stray closing brackets can take the depth below zero. That is harmless to the
            // result, as the parser stops with a syntax error at the first of them.
            --depth;
        }
    }
    return true;
}

}  // namespace

bool ParseDocument(const std::string& text, Json& out, std::string& error) {
    if (!NestingWithinBound(text, error)) return false;
    try {
        // When parse throws, the assignment does not happen, so out keeps its earlier value. Any
        // JSON value is accepted as the root; ExpectObject() is what turns away a root that is not
        // an object.
        out = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // Keep nlohmann's "line L, column C: syntax error ..." and drop its exception prefix.
        std::string what = e.what();
        const char* marker = "parse error at ";
        auto at = what.find(marker);
        std::string detail = at == std::string::npos ? what : what.substr(at + std::strlen(marker));
        auto syntax = detail.find("syntax error");
        if (syntax != std::string::npos)
            detail.replace(syntax, std::strlen("syntax error"), "JSON syntax error");
        error = detail;
        return false;
    } catch (const Json::out_of_range& e) {
        // A number beyond what a double holds ("1e999"): nlohmann reports it as out of range, not
        // as a syntax error, and it must not escape as an exception either.
        std::string what = e.what();
        // The exception prefix ends at the first "] ", and the text after it is kept, such as
        // "JSON number overflow parsing '1e999'".
        auto close = what.find("] ");
        error = "JSON " + (close == std::string::npos ? what : what.substr(close + 2));
        return false;
    }
    return true;
}

void ExpectObject(const Json& v, const std::string& path) {
    if (!v.is_object()) Fail(path, "expected an object, got " + TypeName(v));
}

void ExpectArray(const Json& v, const std::string& path) {
    if (!v.is_array()) Fail(path, "expected an array, got " + TypeName(v));
}

void CheckKeys(const Json& obj, const std::string& path, std::initializer_list<const char*> allowed) {
    // Stops at the first unknown key, since Fail() throws. Call ExpectObject() first, because
    // it.key() is defined for objects only.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known =
            std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; });
        if (!known) Fail(Child(path, it.key()), "unknown key");
    }
}

// Returns a reference into obj, so obj must outlive its use.
const Json& Require(const Json& obj, const std::string& path, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(Child(path, key), "missing required key");
    return *it;
}

bool Has(const Json& obj, const char* key) {
    return obj.find(key) != obj.end();
}

// The bounds must themselves fit in an int, because the final cast relies on the range check
// alone.
int ReadInt(const Json& v, const std::string& path, std::int64_t lo, std::int64_t hi) {
    std::int64_t n = 0;
    // nlohmann also answers true to is_number_integer() for unsigned values, and it parses
    // integers without a minus sign as unsigned, so the signed branch has to exclude them.
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        n = v.get<std::int64_t>();
    } else if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        // A value above INT64_MAX is clamped instead of wrapping to a negative number, so
        // 18446744073709551615 still fails the upper bound.
        n = u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
    } else {
        Fail(path, "expected an integer, got " + TypeName(v));
    }
    if (n < lo || n > hi) {
        std::string range = lo == 0 && hi >= INT32_MAX
                                ? "must be >= 0"
                                : "must be between " + std::to_string(lo) + " and " + std::to_string(hi);
        // An unsigned value is printed from the JSON, so the message shows the number as written
        // and not the clamped one.
        Fail(path, range + ", got " + (v.is_number_unsigned() ? v.dump() : std::to_string(n)));
    }
    return static_cast<int>(n);
}

bool ReadBool(const Json& v, const std::string& path) {
    if (!v.is_boolean()) Fail(path, "expected a boolean, got " + TypeName(v));
    return v.get<bool>();
}

std::string ReadString(const Json& v, const std::string& path, bool allowEmpty) {
    if (!v.is_string()) Fail(path, "expected a string, got " + TypeName(v));
    auto s = v.get<std::string>();
    if (!allowEmpty && s.empty()) Fail(path, "must not be empty");
    return s;
}

std::vector<std::string> ReadStringList(const Json& v, const std::string& path) {
    ExpectArray(v, path);
    std::vector<std::string> out;
    // Empty entries are refused, and the fault names the element, for example "names[2]" for the
    // third entry of a list at "names".
    for (std::size_t i = 0; i < v.size(); ++i) out.push_back(ReadString(v[i], Index(path, i), false));
    return out;
}

void OptInt(const Json& obj, const std::string& path, const char* key, int& target, std::int64_t lo,
            std::int64_t hi) {
    // A key that is present with the value null is not treated as absent: the reader rejects it as
    // a wrong type. The same holds for the other Opt forms.
    if (Has(obj, key)) target = ReadInt(obj.at(key), Child(path, key), lo, hi);
}

void OptBool(const Json& obj, const std::string& path, const char* key, bool& target) {
    if (Has(obj, key)) target = ReadBool(obj.at(key), Child(path, key));
}

void OptString(const Json& obj, const std::string& path, const char* key, std::string& target) {
    if (Has(obj, key)) target = ReadString(obj.at(key), Child(path, key));
}

void OptStringList(const Json& obj, const std::string& path, const char* key,
                   std::vector<std::string>& target) {
    if (Has(obj, key)) target = ReadStringList(obj.at(key), Child(path, key));
}

}  // namespace qv::data_json
