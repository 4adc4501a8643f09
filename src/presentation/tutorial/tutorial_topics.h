#pragma once
// The things a player learns one at a time: each target kind, the clock, every special bubble and
// overlay, each new colour, each booster handed out on a level, and the owls. Each topic has a
// card (a picture and one sentence: what it does and how to beat it), shown the first time a
// level brings it. Which topics a level brings follows from its data, so the cards and the
// levels cannot disagree.

#include <string>
#include <vector>

namespace qv {

class GameObjectsSet;
class LevelConstructSet;

struct TutorialTopic {
    std::string id;
    std::string title;
    // Pictures drawn over one another, or side by side when `row` is set; `glyph` is drawn as
    // text when there is no picture for the thing.
    std::vector<std::string> pictures;
    bool row = false;
    std::string glyph;
    std::string sentence;
};

// Every topic, in the order the levels teach them.
const std::vector<TutorialTopic>& TutorialTopics();
const TutorialTopic* FindTutorialTopic(const std::string& id);

// The topics level `levelIndex` (0-based) shows, in the order of TutorialTopics().
std::vector<std::string> LevelTopics(const LevelConstructSet& level, GameObjectsSet& catalog, int levelIndex);

}  // namespace qv
