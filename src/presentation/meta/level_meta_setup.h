#pragma once
// What the meta-game needs inside a level: the quest manager, so the quests in play count the
// level's events, and the star chest, which fills with the stars of every passed level.

namespace qv {

class IAnalyticsLog;
class Runtime;

void InstallLevelMetaCounting(Runtime& rt, IAnalyticsLog* analytics = nullptr);

}  // namespace qv
