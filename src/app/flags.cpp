/*
 * Turns command-line words into named values, checked against the declared flags. Parse must run
 * first: it sorts each word into a flag value or a positional argument and stops at the first
 * mistake. The getters then read the stored text, and numbers are converted only when asked for,
 * so a malformed number is reported by GetInt or GetFloat and not by Parse.
 */
#include "app/flags.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace qv {

bool Flags::Parse(const std::vector<std::string>& args, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" counts as a positional argument, while "-5" standing by itself is looked up
        // as a flag.
        if (a.size() < 2 || a[0] != '-') {
            positional_.push_back(a);
            continue;
        }
        std::string name = a, value;
        bool inlineValue = false;
        // Splits at the first '=' only, so "--catalog=a=b" gives the value "a=b".
        if (auto eq = a.find('='); eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        const FlagSpec* def = nullptr;
        for (auto& s : specs_) {
            if (s.name == name) def = &s;
        }
        if (!def) {
            error = "unknown flag '" + name + "' (see --help)";
            return false;
        }
        if (def->valueName.empty()) {
            if (inlineValue) {
                error = "flag " + name + " takes no value";
                return false;
            }
            // A switch stores a placeholder, since Has only looks for the key.
            values_[name] = "1";
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = "flag " + name + " needs a value (" + def->valueName + ")";
                return false;
            }
            // "--data-dir --headless" forgot the folder; taking the next flag as it would hide that.
            if (args[i + 1].rfind("--", 0) == 0) {
                error =
                    "flag " + name + " needs a value (" + def->valueName + "), not the flag " + args[i + 1];
                return false;
            }
            value = args[++i];
        }
        // An empty value would quietly mean the default ("--data-dir=" the player's real saves).
        if (value.empty()) {
            error = "flag " + name + " needs a value (" + def->valueName + "), not an empty one";
            return false;
        }
        // A repeated flag overwrites its earlier value, so the last one wins.
        values_[name] = value;
    }
    return true;
}

std::string Flags::Get(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

bool Flags::GetInt(const std::string& name, long long& out, std::string& error) const {
    auto it = values_.find(name);
    // An absent flag is no error and leaves out untouched, so callers preset it with their
    // default.
    if (it == values_.end()) return true;
    const std::string& v = it->second;
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(v.c_str(), &end, 10);
    // The whole text must be used up: "12x" stops at the x and fails. Empty text is tested apart
    // because there end already points at the terminator.
    if (v.empty() || *end != '\0' || errno == ERANGE) {
        error = "flag " + name + " needs a whole number, got '" + v + "'";
        return false;
    }
    out = n;
    return true;
}

bool Flags::GetFloat(const std::string& name, double& out, std::string& error) const {
    auto it = values_.find(name);
    if (it == values_.end()) return true;
    const std::string& v = it->second;
    errno = 0;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    // strtod also accepts "inf" and "nan", which would upset later time comparisons, so only
    // finite numbers pass.
    if (v.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(d)) {
        error = "flag " + name + " needs a number, got '" + v + "'";
        return false;
    }
    out = d;
    return true;
}

std::string Flags::Help() const {
    std::ostringstream s;
    for (auto& f : specs_) {
        std::string left = f.name + (f.valueName.empty() ? "" : " " + f.valueName);
        s << "  " << left;
        // Pads to 26 characters, which "--screenshot-after SECONDS" fills exactly; anything longer
        // pushes its help text to the right.
        for (std::size_t i = left.size(); i < 26; ++i) s << ' ';
        s << ' ' << f.help << '\n';
    }
    return s.str();
}

}  // namespace qv
