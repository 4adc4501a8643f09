#pragma once
// The device back key (Escape on the desktop). From the start scene it leaves the game; from any
// other scene it goes straight back to the start scene, without the loading window.
// One per program: a second copy destroys its own object.

#include "platform/component.h"

namespace qv {

class BackButton final : public Component {
public:
    static constexpr int kStartScene = 0;

    static BackButton* Instance();

    // The platform's own handling: the back key leaves the game from every scene.
    bool defaultBehavior = false;

protected:
    void Awake() override;
    void Update() override;

private:
    bool duplicate_ = false;
};

}  // namespace qv
