#pragma once
// The meta-game on the level map in one call: the quest manager, the chests, the daily reward and
// the leaderboard's score list, the side buttons that open their windows (with badges, captions
// and the timed reward's countdown), and the daily reward popup shortly after start-up.
//
// The map scene calls, once its canvas, window controller and profile exist:
//     InstallMapMetaGame(rt, canvas, gui, MatchPlayer::Instance());

#include <memory>

namespace qv {

class AchievementsController;
class Button;
class Canvas;
class DailyRewardController;
class GuiController;
class IAnalyticsLog;
class LevelChestController;
class MatchPlayer;
class Runtime;
class ScoreManager;
class StarChestController;
class Timer;

struct MapMetaSettings {
    // Side buttons, in canvas units: columns this far in from the left and right edges, rows from
    // this far below the top, one row step apart. The left column holds quests, the two chests,
    // the timed reward and the daily reward; the leaderboard sits in the right column's row below.
    // Narrow enough to stay in the strips beside the road, where they cover no level button.
    float columnInset = 40.0f;
    float firstRowFromTop = 200.0f;
    float rowStep = 110.0f;
    float buttonSize = 68.0f;
    int leaderboardRow = 4;
    // A day between two timed rewards.
    float timedRewardWaitMs = 86'400'000.0f;
    bool autoShowChests = true;
    // A new player gets the first day's reward on the first run.
    bool dailyStartFromZero = true;
    int sortingOrderOfPanels = 40;
};

struct MapMetaContext {
    Runtime* runtime = nullptr;    // required
    Canvas* canvas = nullptr;      // required: the map's canvas, for the side buttons
    GuiController* gui = nullptr;  // the map's windows; without it no window opens
    // The scene's profile; the controllers also find it themselves once it has loaded.
    MatchPlayer* profile = nullptr;
    IAnalyticsLog* analytics = nullptr;
    MapMetaSettings settings;
};

struct MapMetaGame {
    AchievementsController* quests = nullptr;
    LevelChestController* levelChest = nullptr;
    StarChestController* starChest = nullptr;
    DailyRewardController* daily = nullptr;
    Timer* timedReward = nullptr;
    std::shared_ptr<ScoreManager> scores;
    Button* questsButton = nullptr;
    Button* levelChestButton = nullptr;
    Button* starChestButton = nullptr;
    Button* timedRewardButton = nullptr;
    Button* dailyButton = nullptr;
    Button* leaderboardButton = nullptr;
};

// Nothing is installed (and an error is logged) without a runtime and a canvas.
MapMetaGame InstallMapMetaGame(const MapMetaContext& context);
MapMetaGame InstallMapMetaGame(Runtime& rt, Canvas& canvas, GuiController* gui, MatchPlayer* profile,
                               IAnalyticsLog* analytics = nullptr, MapMetaSettings settings = {});

}  // namespace qv
