#pragma once
// Which tutorial cards this player has seen, kept in the preference store ("tutorial_seen_" +
// the topic), so each card shows once and the settings can show the seen ones again.

#include <string>
#include <vector>

namespace qv {

bool TutorialSeen(const std::string& topic);
void MarkTutorialSeen(const std::string& topic);
// The seen topics in teaching order.
std::vector<std::string> SeenTutorials();

}  // namespace qv
