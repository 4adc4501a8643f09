#pragma once
// A small command-line reader: every flag is declared with whether it takes a value, so an unknown
// or malformed flag is reported by name.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct FlagSpec {
    std::string name;       // "--seed"
    std::string valueName;  // empty for a switch
    std::string help;
};

class Flags {
public:
    explicit Flags(std::vector<FlagSpec> specs) : specs_(std::move(specs)) {}

    // Reads args (without the program name). On failure returns false and sets error to one line.
    // A value is never empty and never starts with "--" unless given as --flag=value.
    bool Parse(const std::vector<std::string>& args, std::string& error);

    bool Has(const std::string& name) const { return values_.count(name) > 0; }
    std::string Get(const std::string& name, const std::string& fallback = "") const;
    // Whole number value; false with a message naming the flag when it is not one.
    bool GetInt(const std::string& name, long long& out, std::string& error) const;
    bool GetFloat(const std::string& name, double& out, std::string& error) const;
    const std::vector<std::string>& Positional() const { return positional_; }
    std::string Help() const;

private:
    std::vector<FlagSpec> specs_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> positional_;
};

}  // namespace qv
