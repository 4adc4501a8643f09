#pragma once
// "Play N": enters the next level to play straight from the map, after the last level the scene
// that follows it; without a life the "Sorry!" message and the life shop.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class MatchPlayer;

class IAnalyticsLog;
class IMessageBox;
class UIText;

class NextLevelButton final : public Component {
public:
    // The game's number of levels when no level list is in use.
    static constexpr int kLevelCount = 140;
    static constexpr int kLevelFromMapScene = 4;
    static constexpr int kAfterLastLevelScene = 3;

    int sceneNumber = 1;  // not used by the click
    Ref<UIText> levelNumber;
    std::string prefix = "Play ";
    // What the button says once every level is passed; it leads to the scene after the last level.
    std::string allPassedCaption = "The end";
    int nextLevel = 0;

    // --- services the scene wires; unset ones skip their step ---
    std::function<void(int buildIndex)> loadScene;
    IMessageBox* messages = nullptr;
    IAnalyticsLog* analytics = nullptr;

    void Click();
    // Every level of the list is passed: nothing is left to play.
    bool AllPassed() const;

protected:
    void Start() override;

private:
    void ShowNextLevel(const MatchPlayer& profile);
};

}  // namespace qv
