#pragma once
// What the effect components need of an animation player: named states on layers, played from
// their beginning, with a known length. A component that plays animations implements this beside
// Component, and the effects find it on their object with GetComponent<IAnimationController>().

#include <string>

namespace qv {

class IAnimationController {
public:
    virtual ~IAnimationController() = default;

    // Starts the state from its beginning and lets playback run.
    virtual void Play(const std::string& stateName, int layerIndex) = 0;
    // Holds playback where it is; Play starts it again.
    virtual void Pause() = 0;
    // Seconds of the state now playing on that layer; 0 when none is.
    virtual float CurrentStateLength(int layerIndex) const = 0;
};

}  // namespace qv
