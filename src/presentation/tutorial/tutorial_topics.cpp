/*
 * Holds the table of tutorial topics and works out which of them a level brings. LevelTopics
 * gathers ids from the mission target, the time limit, the objects in the cells, the boosters
 * given and the level index, then returns them in table order. The ids tie the two halves
 * together: an id gathered without an entry in the table is silently dropped. Whether the player
 * has seen a topic plays no part here; TutorialCards::Wrap filters for that.
 */
#include "presentation/tutorial/tutorial_topics.h"

#include <algorithm>
#include <set>

#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "shooting/boosters/lesson_gifts.h"
#include "shooting/character/level_owls.h"

namespace qv {

namespace {

// How a booster is used, said once on every booster's card.
std::string BoosterSentence(const std::string& what) {
    // The text passed in must have no full stop, since the sentence goes on after a colon.
    return what + ": press its button at the bottom left, then shoot it like a bubble.";
}

}  // namespace

// Built on the first call and kept for the whole run, so pointers from FindTutorialTopic stay
// valid. The order of entries is the order in which cards appear, both in a level and when
// browsing. Values are positional: id, title, pictures, row, glyph, sentence. Changing an id also
// changes its preference key, so players who had seen that card would get it again.
const std::vector<TutorialTopic>& TutorialTopics() {
    static const std::vector<TutorialTopic> topics = {
        {"pop_all",
         "Pop all the bubbles",
         {"bubble_0", "bubble_0", "bubble_0"},
         true,
         "",
         "Three of a colour burst, and whatever hangs from them falls: clear the whole board."},
        {"collect",
         "Collect the stars",
         {"bubble_2", "overlay_star"},
         false,
         "",
         "Stars ride on bubbles: burst or drop those bubbles to collect every star."},
        {"booster_rainbow",
         "Rainbow",
         {"booster_rainbow"},
         false,
         "",
         BoosterSentence("It bursts every colour it touches in a wide circle")},
        {"top_row",
         "Free the top row",
         {"bubble_1", "bubble_3", "bubble_1"},
         true,
         "",
         "Bubbles on the ceiling only go when they burst: empty as many ceiling cells as the counter asks."},
        {"colours_4",
         "A fourth colour",
         {"bubble_3"},
         false,
         "",
         "A new colour joins the board: look at the next ball and swap when it suits you better."},
        {"clock",
         "Against the clock",
         {},
         false,
         "1:00",
         "The clock runs while you aim: meet the target before it reaches zero."},
        {"stone",
         "Stones",
         {"stone"},
         false,
         "",
         "Stones never burst: burst the bubbles that hold them and they fall."},
        {"booster_line",
         "Line",
         {"booster_lineburst"},
         false,
         "",
         BoosterSentence("It clears the whole row where it lands")},
        {"climber",
         "The climber",
         {"climber"},
         false,
         "",
         "The climber walks up through empty cells: open it a way two bubbles wide to the top."},
        {"blocker",
         "Blockers",
         {"blocker"},
         false,
         "",
         "No match bursts beside a blocker: drop it by bursting what holds it."},
        {"owl",
         "The owl",
         {"character_owl"},
         false,
         "",
         "Every falling bubble fills the owl; full, it hands you a heavy ball that ploughs through a line."},
        {"ice", "Ice", {"ice"}, false, "", "Ice cracks each time it is hit and breaks on the third hit."},
        {"booster_armageddon",
         "Armageddon",
         {"booster_armageddon"},
         false,
         "",
         BoosterSentence("It clears every bubble in view")},
        {"chains",
         "Chains",
         {"bubble_4", "overlay_chain"},
         false,
         "",
         "A chained bubble cannot burst: burst a group beside it to break the chains first."},
        {"colours_5",
         "A fifth colour",
         {"bubble_4"},
         false,
         "",
         "Five colours now: plan two shots ahead with the next ball."},
        {"absorber",
         "The sponge",
         {"bubble_absorb"},
         false,
         "",
         "Burst a group beside the sponge and it soaks up that colour, ready for your next match."},
        {"booster_fireball",
         "Fireball",
         {"booster_fireball"},
         false,
         "",
         BoosterSentence("It burns the column above where it lands, up to the ceiling")},
        {"bomb", "The bomb", {"bubble_bomb"}, false, "", "Hit a bomb and it blasts every bubble around it."},
        {"skull",
         "The skull",
         {"bubble_skull"},
         false,
         "",
         "Hit a skull and it flies off to knock out another bubble for you."},
        {"booster_bomb",
         "Bomb",
         {"booster_blast"},
         false,
         "",
         BoosterSentence("It blasts every bubble around where it lands")},
        {"rum",
         "The barrel",
         {"bubble_rum"},
         false,
         "",
         "A barrel breaks on the first hit: knock it away to reach what it guards."},
        {"snowy_owl",
         "The snowy owl",
         {"character_snowy"},
         false,
         "",
         "Pick the snowy owl in the mission window: its ball blasts the bubbles round where it lands."},
        {"booster_multicolor",
         "Multicolour",
         {"booster_multicolor"},
         false,
         "",
         BoosterSentence("It matches the bubbles of every colour it touches")},
        {"colours_6",
         "A sixth colour",
         {"bubble_5"},
         false,
         "",
         "All six colours now: drop big pieces rather than chasing single bubbles."},
        {"booster_eye",
         "Eye",
         {"booster_eye"},
         false,
         "",
         BoosterSentence("It takes the colour of your next ball and bursts it where it lands")},
    };
    return topics;
}

// A linear search by exact id; nullptr tells OpenTutorialCards to drop the page.
const TutorialTopic* FindTutorialTopic(const std::string& id) {
    for (const TutorialTopic& t : TutorialTopics())
        if (t.id == id) return &t;
    return nullptr;
}

std::vector<std::string> LevelTopics(const LevelConstructSet& level, GameObjectsSet& catalog,
                                     int levelIndex) {
    // A set, because the same topic can come up many times: a board with twenty stones still
    // brings one "stone" card.
    std::set<std::string> here;
    const MissionConstruct& mission = level.LevelMission();
    catalog.GameTargets();
    // An id the catalog does not know adds no target topic, and neither does a kind without a case
    // below.
    if (const GameTargetKind* target = catalog.GetGameTargetByID(mission.GameTargetID())) {
        switch (target->kind) {
            case GameTargetType::PopAllTarget:
                here.insert("pop_all");
                break;
            case GameTargetType::CollectObjectTarget:
                here.insert("collect");
                break;
            case GameTargetType::LoopTopRowTarget:
                here.insert("top_row");
                break;
            case GameTargetType::RaiseObjectTarget:
                here.insert("climber");
                break;
        }
    }
    // A time limit of zero or less means the level has no clock to explain.
    if (mission.TimeConstrain() > 0) here.insert("clock");
    // Specials are known by their pictures, colours by being the bubbles the launcher shoots.
    static const std::pair<const char*, const char*> kByPicture[] = {
        {"stone", "stone"},      {"blocker", "blocker"},
        {"ice", "ice"},          {"bubble_absorb", "absorber"},
        {"bubble_bomb", "bomb"}, {"bubble_skull", "skull"},
        {"bubble_rum", "rum"},   {"overlay_chain", "chains"}};
    catalog.MainObjects();
    // Holds distinct object ids, so its size is the number of different colours on the board,
    // however many bubbles each has.
    std::set<int> colours;
    for (const GCellObects& cell : level.cells) {
        for (const GridObjectState& s : cell.gridObjects) {
            const GridObjectKind* kind = catalog.GetObject(s.id);
            // Objects the catalog cannot resolve are skipped and bring no topic.
            if (!kind) continue;
            // The picture name, not the id, decides the topic, and the two can differ:
            // "bubble_absorb" brings "absorber". A special drawn with a new picture needs a new
            // pair in kByPicture as well as an entry in the topic table.
            for (const auto& [picture, topic] : kByPicture)
                if (kind->picture == picture) here.insert(topic);
            // Only objects that match by id and can also be shot count as colours, which keeps the
            // other main objects out of the number.
            if (const MainObjectKind* main = catalog.GetMainObject(s.id);
                main && main->IsMatchedById() && main->CanUseAsShootBubbles())
                colours.insert(s.id);
        }
    }
    // Each count from four up gets its own topic, so five colours bring both "colours_4" and
    // "colours_5". Three or fewer bring none, and the loop stops at 6, the last colour topic in
    // the table.
    for (int n = 4; n <= static_cast<int>(colours.size()) && n <= 6; ++n)
        here.insert("colours_" + std::to_string(n));
    // Taken by value because the name is changed in place below.
    for (std::string name : BoostersGivenOn(levelIndex)) {
        // Topic ids are in lower case, so a name such as "Fireball" has to become "fireball" to
        // match "booster_fireball". The lambda takes unsigned char because std::tolower is
        // undefined for negative char values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        here.insert("booster_" + name);
    }
    // Both limits are inclusive, and the topics stay on the list for every later level; the record
    // of seen cards is what stops them from coming up again.
    if (levelIndex >= kOwlFromLevel) here.insert("owl");
    if (levelIndex >= kSnowyOwlFromLevel) here.insert("snowy_owl");

    // The set is sorted alphabetically, so the result is read off the table instead: "clock" comes
    // before "collect" in the set, but the table teaches "collect" first.
    std::vector<std::string> out;
    for (const TutorialTopic& t : TutorialTopics())
        if (here.contains(t.id)) out.push_back(t.id);
    return out;
}

}  // namespace qv
