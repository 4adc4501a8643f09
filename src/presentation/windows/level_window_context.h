#pragma once
// What the level windows reach outside themselves: the profile, the win controller, the board (for
// its characters), the advertising service, analytics, scene changes and the music. The scene
// fills one context and every window of the level shares it.

#include <functional>
#include <string>
#include <vector>

#include "platform/analytics.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;
class IAdsService;
class IMessageBox;
class MatchPlayer;
class WinController;

// Build indices of the scenes the level windows lead to.
namespace LevelWindowScenes {
inline constexpr int kMap = 1;
inline constexpr int kLevel = 2;
inline constexpr int kAfterLastLevel = 3;
}  // namespace LevelWindowScenes

// A game character as the mission window offers it: its object (shown when chosen), its portrait.
struct MissionCharacter {
    Ref<GameObject> object;
    std::string guiImage;
    bool available = true;
};

struct LevelWindowContext {
    Ref<MatchPlayer> player;
    Ref<WinController> winController;
    Ref<GameObject> board;
    IAdsService* ads = nullptr;
    // The scene's messages (its window controller): "no lives" and the life shop.
    IMessageBox* messages = nullptr;
    // Unset: the program's analytics back end.
    IAnalyticsLog* analytics = nullptr;
    // Loads the scene of a build index; unset does nothing.
    std::function<void(int buildIndex)> loadScene;
    std::function<void()> forceStopMusic;
    std::function<void()> playCurrentMusic;
    // The level's game characters, hidden ones included; unset means none.
    std::function<std::vector<MissionCharacter>()> levelCharacters;

    // The scene's profile: the configured one, else the live instance.
    MatchPlayer* Player() const;
    WinController* Win() const { return winController.Get(); }
    // What the player sees as the level number (the 0-based index + 1).
    static int LevelNumber();
    // The current level's mission text, empty when the level has no data.
    std::string MissionDescription() const;
    void LoadScene(int buildIndex) const;
    // Whether the level may be (re)entered now: with no life the player hears why and gets the
    // life shop instead.
    bool MayEnterLevel() const;
    // A rewarded video with the music paused while it plays; reward reports whether it was watched.
    void ShowRewardedVideo(const std::string& adName, std::function<void(bool success)> reward) const;
    void LogEvent(const std::string& name, const std::string& key, const AnalyticsValue& value) const;
};

}  // namespace qv
