/*
 * Stores one integer per topic in PlayerPrefs, where a value above 0 means seen and a missing key
 * reads as 0.
 */
#include "presentation/tutorial/tutorial_progress.h"

#include "platform/prefs.h"
#include "presentation/tutorial/tutorial_topics.h"

namespace qv {

namespace {
std::string SeenKey(const std::string& topic) {
    return "tutorial_seen_" + topic;
}
}  // namespace

bool TutorialSeen(const std::string& topic) {
    return PlayerPrefs::GetInt(SeenKey(topic), 0) > 0;
}

void MarkTutorialSeen(const std::string& topic) {
    if (!TutorialSeen(topic)) PlayerPrefs::SetInt(SeenKey(topic), 1);
}

std::vector<std::string> SeenTutorials() {
    std::vector<std::string> seen;
    // Walking the topic table gives teaching order and leaves out stored ids the table does not
    // have.
    for (const TutorialTopic& t : TutorialTopics())
        if (TutorialSeen(t.id)) seen.push_back(t.id);
    return seen;
}

}  // namespace qv
