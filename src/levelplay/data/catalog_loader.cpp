// Reading the object catalog file.

#include <algorithm>
#include <array>

#include "levelplay/data/json_fields.h"
#include "levelplay/data/level_loader.h"

namespace qv {

using namespace data_json;

namespace {

// The ball behaviours a booster may name; ReadBooster fails on anything else, so a new behaviour
// must be added here too. The array size has to match the number of names, as a larger one would
// leave null pointers for the search to compare with.
constexpr std::array<const char*, 10> kBallTemplates = {
    "BoosterFuncArmageddon", "BoosterFuncEye",   "BoosterFuncFireball", "BoosterFuncLineburst",
    "BoosterFuncMulticolor", "BlastBallFunc",    "RainbowBallFunc",     "StraightBlastBallFunc",
    "HeavyBallFunc",         "ThrowingBallFunc",
};

// Reads the fields that bubbles and overlays share, into the common part of either record. Only
// the picture is required. The path travels along so that a fault can say which field of which
// entry is wrong.
void ReadGridObjectFields(const Json& j, const std::string& path, GridObjectKind& k) {
    OptString(j, path, "name", k.name);
    k.picture = ReadString(Require(j, path, "picture"), Child(path, "picture"), false);
    OptString(j, path, "GuiObjectImage", k.GuiObjectImage);
    OptBool(j, path, "withScore", k.withScore);
    OptBool(j, path, "canUseAsTarget", k.canUseAsTarget);
    OptString(j, path, "hitEffect", k.hitEffect);
    OptString(j, path, "collectEffect", k.collectEffect);
}

// The accepted spellings are those ToString gives, so file and code cannot drift apart. A new
// match kind has to be added to this list and to the message. Nothing is returned after Fail,
// which must therefore leave by throwing.
Match ReadMatch(const Json& v, const std::string& path) {
    auto s = ReadString(v, path);
    for (Match m : {Match::ById, Match::NotMatch, Match::BlockAnyMatch}) {
        if (s == ToString(m)) return m;
    }
    Fail(path, "unknown match kind \"" + s + "\" (expected ById, NotMatch or BlockAnyMatch)");
}

MainObjectKind ReadMainObject(const Json& j, const std::string& path) {
    if (j.is_null()) Fail(path, "empty slot: the bubble list must not have gaps");
    ExpectObject(j, path);
    // This list covers the shared fields as well as the bubble's own, so a field added to a reader
    // has to be added here too.
    CheckKeys(j, path,
              {"name", "picture", "GuiObjectImage", "withScore", "canUseAsTarget", "hitEffect",
               "collectEffect", "match", "isDestroyable", "canUseAsShootBubbles", "protectionStateImages",
               "scoreLabel", "behaviours"});
    MainObjectKind k;
    ReadGridObjectFields(j, path, k);
    // The key is tested first, so a bubble without a match entry keeps the default of its record.
    if (Has(j, "match")) k.match = ReadMatch(j.at("match"), Child(path, "match"));
    OptBool(j, path, "isDestroyable", k.isDestroyable);
    OptBool(j, path, "canUseAsShootBubbles", k.canUseAsShootBubbles);
    OptStringList(j, path, "protectionStateImages", k.protectionStateImages);
    OptString(j, path, "scoreLabel", k.scoreLabel);
    OptStringList(j, path, "behaviours", k.behaviours);
    return k;
}

OverlayObjectKind ReadOverlay(const Json& j, const std::string& path) {
    if (j.is_null()) Fail(path, "empty slot: the overlay list must not have gaps");
    ExpectObject(j, path);
    CheckKeys(j, path,
              {"name", "picture", "GuiObjectImage", "withScore", "canUseAsTarget", "hitEffect",
               "collectEffect", "isProtector", "protectionStateImages"});
    OverlayObjectKind k;
    ReadGridObjectFields(j, path, k);
    OptBool(j, path, "isProtector", k.isProtector);
    OptStringList(j, path, "protectionStateImages", k.protectionStateImages);
    return k;
}

// An empty slot is allowed here, unlike in the bubble and overlay lists. It is kept as an empty
// entry, so the boosters after it keep their index.
std::optional<BoosterKind> ReadBooster(const Json& j, const std::string& path) {
    if (j.is_null()) return std::nullopt;
    ExpectObject(j, path);
    CheckKeys(j, path,
              {"name", "ballTemplate", "footerButtonTemplate", "picture", "GuiObjectImage", "description",
               "radius"});
    BoosterKind k;
    OptString(j, path, "name", k.name);
    std::string ballPath = Child(path, "ballTemplate");
    k.ballTemplate = ReadString(Require(j, path, "ballTemplate"), ballPath, false);
    // Checked while loading, so a misspelt behaviour is reported with its place in the catalog and
    // not first noticed when the booster is used.
    if (std::find(kBallTemplates.begin(), kBallTemplates.end(), k.ballTemplate) == kBallTemplates.end()) {
        Fail(ballPath, "unknown ball behaviour \"" + k.ballTemplate + "\"");
    }
    OptString(j, path, "footerButtonTemplate", k.footerButtonTemplate);
    OptString(j, path, "name", k.name);
    k.picture = ReadString(Require(j, path, "picture"), Child(path, "picture"), false);
    OptString(j, path, "GuiObjectImage", k.GuiObjectImage);
    OptString(j, path, "description", k.description);
    // The bounds are 1 to 20 ball radii; the record itself starts out at 4.
    OptInt(j, path, "radius", k.radius, 1, 20);
    return k;
}

// Works like ReadMatch: the target kinds are matched by their ToString names, and an unknown one
// fails with the list of valid names.
GameTargetType ReadTargetType(const Json& v, const std::string& path) {
    auto s = ReadString(v, path);
    for (auto t : {GameTargetType::CollectObjectTarget, GameTargetType::PopAllTarget,
                   GameTargetType::LoopTopRowTarget, GameTargetType::RaiseObjectTarget}) {
        if (s == ToString(t)) return t;
    }
    Fail(path, "unknown target kind \"" + s +
                   "\" (expected CollectObjectTarget, PopAllTarget, LoopTopRowTarget or RaiseObjectTarget)");
}

std::optional<GameTargetKind> ReadTarget(const Json& j, const std::string& path) {
    if (j.is_null()) return std::nullopt;
    ExpectObject(j, path);
    CheckKeys(j, path,
              {"name", "kind", "defaultDescription", "icon", "gridObjectTarget", "defaultCount",
               "defaultTargetCount"});
    GameTargetKind k;
    // The kind is read early because it decides below whether gridObjectTarget is required or
    // forbidden.
    k.kind = ReadTargetType(Require(j, path, "kind"), Child(path, "kind"));
    OptString(j, path, "defaultDescription", k.defaultDescription);
    OptString(j, path, "icon", k.icon);
    OptString(j, path, "defaultCount", k.defaultCount);
    OptInt(j, path, "defaultTargetCount", k.defaultTargetCount, 0, kMaxMissionValue);
    if (k.kind == GameTargetType::CollectObjectTarget) {
        // Any 32-bit id passes at this point. Whether it names a real object can be told only once
        // the whole catalog is read and numbered, which CheckCollectTargets does.
        k.gridObjectTarget = ReadInt(Require(j, path, "gridObjectTarget"), Child(path, "gridObjectTarget"),
                                     INT32_MIN, INT32_MAX);
    } else if (Has(j, "gridObjectTarget")) {
        // A PopAllTarget with a gridObjectTarget, for example, is refused and not quietly accepted
        // with a field that has no effect.
        Fail(Child(path, "gridObjectTarget"), "only a CollectObjectTarget names an object");
    }
    return k;
}

// Collect targets must name a numbered object that may be collected as a target.
void CheckCollectTargets(GameObjectsSet& set) {
    auto& usable = set.TargetObjects();
    for (std::size_t i = 0; i < set.gameTargets.size(); ++i) {
        auto& t = set.gameTargets[i];
        // Empty slots and the other kinds are skipped, but i still counts them, so the path in a
        // fault points at the entry's true place in the file.
        if (!t || t->kind != GameTargetType::CollectObjectTarget) continue;
        std::string path = Child(Index("gameTargets", i), "gridObjectTarget");
        auto* obj = set.GetObject(t->gridObjectTarget);
        if (!obj) Fail(path, "unknown id " + std::to_string(t->gridObjectTarget));
        // Compares addresses, not ids: the object found by id must be the very record listed among
        // the usable targets. The two faults are kept apart, so an author can tell a wrong id from
        // an object that may not be a target.
        bool ok = std::any_of(usable.begin(), usable.end(), [&](auto* k) { return k == obj; });
        if (!ok) Fail(path, "id " + std::to_string(t->gridObjectTarget) + " has canUseAsTarget false");
    }
}

// Builds the whole set or throws at the first fault, so a caller never gets a half-read catalog.
// The overlay, booster and target lists must be present but may be empty; the backgrounds and
// bubbles need at least one entry.
std::shared_ptr<GameObjectsSet> ReadCatalog(const Json& root) {
    ExpectObject(root, "");
    CheckKeys(root, "",
              {"name", "backGrounds", "cellTemplate", "selectorTemplate", "mainObjects", "overlayObjects",
               "boosterObjects", "gameTargets", "shootBubbles"});
    auto set = std::make_shared<GameObjectsSet>();
    OptString(root, "", "name", set->name);
    set->backGrounds = ReadStringList(Require(root, "", "backGrounds"), "backGrounds");
    if (set->backGrounds.empty()) Fail("backGrounds", "needs at least one picture");
    OptString(root, "", "cellTemplate", set->cellTemplate);
    OptString(root, "", "selectorTemplate", set->selectorTemplate);

    auto& mains = Require(root, "", "mainObjects");
    ExpectArray(mains, "mainObjects");
    if (mains.empty()) Fail("mainObjects", "needs at least one bubble kind");
    for (std::size_t i = 0; i < mains.size(); ++i)
        set->mainObjects.push_back(ReadMainObject(mains[i], Index("mainObjects", i)));

    auto& overlays = Require(root, "", "overlayObjects");
    ExpectArray(overlays, "overlayObjects");
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        set->overlayObjects.push_back(ReadOverlay(overlays[i], Index("overlayObjects", i)));
    }
    auto& boosters = Require(root, "", "boosterObjects");
    ExpectArray(boosters, "boosterObjects");
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        set->boosterObjects.push_back(ReadBooster(boosters[i], Index("boosterObjects", i)));
    }
    auto& targets = Require(root, "", "gameTargets");
    ExpectArray(targets, "gameTargets");
    for (std::size_t i = 0; i < targets.size(); ++i)
        set->gameTargets.push_back(ReadTarget(targets[i], Index("gameTargets", i)));
    // The only list that may be left out. Its entries have the same form as mainObjects and go
    // through the same reader.
    if (Has(root, "shootBubbles")) {
        auto& shoot = root.at("shootBubbles");
        ExpectArray(shoot, "shootBubbles");
        for (std::size_t i = 0; i < shoot.size(); ++i) {
            set->shootBubbles.push_back(ReadMainObject(shoot[i], Index("shootBubbles", i)));
        }
    }
    // The order matters: these two calls come after all lists are filled, and the target check
    // comes last because it looks objects up by their numbers.
    set->ResetDerived();
    set->Enumerate();
    CheckCollectTargets(*set);
    return set;
}

}  // namespace

// Bad syntax comes back as text from ParseDocument, while bad content is thrown as a DataFault
// from any depth of the readers. Both end as a failed result carrying the file name, so callers
// need to handle only the result.
CatalogResult ParseCatalog(const std::string& text, const std::string& fileName) {
    Json root;
    std::string syntax;
    if (!ParseDocument(text, root, syntax)) return CatalogResult::Fail(fileName + ": " + syntax);
    try {
        return CatalogResult::Ok(ReadCatalog(root));
    } catch (const DataFault& f) {
        return CatalogResult::Fail(FormatFault(fileName, f));
    }
}

// The path also serves as the file name in messages. A file that cannot be read fails with the
// reader's own error text, before any parsing.
CatalogResult LoadCatalogFile(const std::string& path) {
    auto text = ReadTextFile(path);
    if (!text) return CatalogResult::Fail(text.error());
    return ParseCatalog(text.value(), path);
}

}  // namespace qv
