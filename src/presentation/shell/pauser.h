#pragma once
// The P key pauses and resumes the game by freezing its time scale. While it lives it owns the
// time scale: it is set every frame, whatever else asked for.

#include "platform/component.h"

namespace qv {

class Pauser final : public Component {
public:
    bool Paused() const { return paused; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool paused = false;
};

}  // namespace qv
