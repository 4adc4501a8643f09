#pragma once
// Leaving a level early: a yes/no window through the window controller; leaving costs one life
// and goes back to the map.

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class MatchPlayer;
class WarningMessController;

class QuitLevel final : public Component {
public:
    static constexpr int kMapScene = 1;

    // Unset uses the scene's profile.
    Ref<MatchPlayer> player;
    std::string caption = "Leave the level?";
    std::string message = "You will lose one life.";

    // Opens the question; "yes" leaves, "no" stays. Nothing without a window controller.
    void Show();
    // Closes the window, takes one life and loads the map; the argument has no effect.
    void MoveToScene(int sceneID);
    bool Leaving() const { return leaving_; }

private:
    MatchPlayer* Player() const;

    Ref<WarningMessController> window_;
    bool leaving_ = false;
};

}  // namespace qv
