#pragma once
// Shows the tutorial cards of a level in the level's own flow: the board asks for the mission
// window; when the player closes it with Play, the cards of the topics this player has not seen
// yet come first, and only then does play (and a timed level's clock) begin.
//
// The level scene puts it between the board and the window controller:
//     auto* cards = board.AddComponent<TutorialCards>();
//     cards->Wrap(board->popups, topics, missionTemplateName);
//     board->popups = cards->Popups();

#include <string>
#include <vector>

#include "levelplay/board/board_services.h"
#include "platform/component.h"

namespace qv {

class TutorialCards final : public Component {
public:
    // `topics` are the level's (LevelTopics); the unseen ones are shown after the window named
    // `missionWindow` closes.
    void Wrap(IPopups* inner, std::vector<std::string> topics, std::string missionWindow);
    IPopups* Popups() { return &popups_; }
    // Opens the pending cards now; `then` runs when the last one closes (at once without any).
    void ShowPending(Continuation then);
    // The topics still to show on this level.
    const std::vector<std::string>& Pending() const { return popups_.pending; }

private:
    class CardPopups final : public IPopups {
    public:
        void ShowPopUp(const Template& window, Continuation onClose) override;
        void ShowPopUpByDescription(const std::string& description) override;
        GameObject* CreateWindow(const Template& window) override;

        IPopups* inner = nullptr;
        TutorialCards* owner = nullptr;
        std::vector<std::string> pending;
        std::string missionWindow;
    };
    CardPopups popups_;
};

}  // namespace qv
