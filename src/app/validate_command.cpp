/*
 * Checks level files from the command line against one catalog and reports the verdicts as text.
 * The arguments are parsed first, then the catalog is loaded, and each named file is treated
 * either as one level or as a list of levels. A failure before the files are reached ends the
 * command, while a faulty level only lowers the final status, so one run reports on all the files.
 */
#include "app/validate_command.h"

#include "platform/content_dir.h"

#include <filesystem>
#include <iostream>

#include "levelplay/data/level_check.h"
#include "levelplay/data/level_loader.h"

namespace qv {

namespace {

constexpr int kInvalid = 2;

struct ValidateArgs {
    std::string catalog;
    std::vector<std::string> files;
};

// Flags and files may be mixed in any order; if the catalog is given more than once, the last one
// counts.
bool ParseArgs(const std::vector<std::string>& args, ValidateArgs& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--catalog") {
            if (i + 1 >= args.size()) {
                error = "--catalog needs a FILE";
                return false;
            }
            // The next argument is taken as the value whatever it looks like, and the index skips
            // it so that it is not read as a file.
            out.catalog = args[++i];
        } else if (a.rfind("--catalog=", 0) == 0) {
            // 10 is the length of "--catalog=".
            out.catalog = a.substr(10);
            if (out.catalog.empty()) {
                error = "--catalog needs a FILE";
                return false;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            error = "unknown flag '" + a + "' (usage: qvbubbles validate [--catalog FILE] FILE...)";
            return false;
        } else {
            // A lone "-" also lands here, since the flag test wants more than one character.
            out.files.push_back(a);
        }
    }
    if (out.files.empty()) {
        error = "no files to validate (usage: qvbubbles validate [--catalog FILE] FILE...)";
        return false;
    }
    return true;
}

std::string Summary(const LevelConstructSet& level) {
    auto& m = level.LevelMission();
    // A positive time limit takes precedence over the moves, which are then not printed. A typical
    // line reads "ok 12x9, moves 25, target 1 x 6", with the vertical size first.
    std::string limit = m.timeConstrain > 0 ? "time " + std::to_string(m.timeConstrain) + " s"
                                            : "moves " + std::to_string(m.movesConstrain);
    return "ok " + std::to_string(level.VertSize()) + "x" + std::to_string(level.HorSize()) + ", " + limit +
           ", target " + std::to_string(m.gameTargetID) + " x " + std::to_string(m.gameTargetCount);
}

// Prints the verdict on one level file; true when it is valid.
bool ValidateLevel(const std::string& path, GameObjectsSet& catalog) {
    auto level = LoadLevelFile(path, catalog);
    if (!level) {
        std::cout << level.error() << '\n';
        return false;
    }
    // Playability is checked only on a level that loaded; each fault gets its own line.
    auto faults = CheckPlayable(*level.value(), catalog);
    for (auto& f : faults) std::cout << path << ": " << f << '\n';
    if (faults.empty()) std::cout << path << ": " << Summary(*level.value()) << '\n';
    return faults.empty();
}

bool ValidateFile(const std::string& path, GameObjectsSet& catalog) {
    auto text = ReadTextFile(path);
    if (!text) {
        std::cout << text.error() << '\n';
        return false;
    }
    if (!LooksLikeLevelList(text.value())) return ValidateLevel(path, catalog);
    auto names = ReadLevelListNames(path);
    if (!names) {
        std::cout << names.error() << '\n';
        return false;
    }
    bool ok = true;
    // The call stands to the left of && so that it runs even after an earlier level has failed.
    // The loop over files below depends on the same order.
    for (auto& name : names.value()) ok = ValidateLevel(name, catalog) && ok;
    return ok;
}

}  // namespace

int RunValidateCommand(const std::vector<std::string>& args) {
    ValidateArgs va;
    std::string error;
    if (!ParseArgs(args, va, error)) {
        std::cerr << "qvbubbles validate: " << error << '\n';
        return kInvalid;
    }
    if (va.catalog.empty()) {
        std::string dir = DefaultContentDir();
        if (dir.empty()) {
            std::cerr << "qvbubbles validate: no content/catalog.json found; pass --catalog FILE\n";
            return kInvalid;
        }
        va.catalog = (std::filesystem::path(dir) / "catalog.json").string();
    }
    auto catalog = LoadCatalogFile(va.catalog);
    if (!catalog) {
        std::cout << catalog.error() << '\n';
        return kInvalid;
    }
    bool ok = true;
    for (auto& f : va.files) ok = ValidateFile(f, *catalog.value()) && ok;
    return ok ? 0 : kInvalid;
}

}  // namespace qv
