#pragma once
// Buttons that change scene: home goes straight to the level map, without the loading window;
// the other goes to any scene through the scene loader and does nothing without one.

#include "platform/component.h"

namespace qv {

class GoToHome final : public Component {
public:
    static constexpr int kMapScene = 1;
    void MoveToScene();
};

class GoToRank final : public Component {
public:
    void MoveToScene(int sceneID);
};

}  // namespace qv
