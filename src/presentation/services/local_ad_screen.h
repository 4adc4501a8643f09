#pragma once
// The full-screen part of our own advertisements: a dark screen over everything with a caption, a
// countdown for videos and a close button. It runs on real seconds.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class Button;
class GameObject;
class Runtime;
class UIText;

class LocalAdScreen final : public Component {
public:
    enum class Kind { Interstitial, Video };

    Kind kind = Kind::Interstitial;
    // Interstitial: seconds before the close button appears. Video: seconds to the reward.
    float seconds = 2.0f;
    std::function<void()> onReward;
    std::function<void()> onClosed;

    // Builds a screen on its own kept-alive canvas (an advertisement may outlast a scene change).
    static LocalAdScreen& Open(Runtime& rt, Kind kind, float seconds, int sortingOrder);
    bool CanClose() const;
    bool Rewarded() const { return rewarded_; }
    // Seconds of the video still to run (0 once the reward is earned).
    float Remaining() const;
    // The close button: gone at once; the reward only if it was earned before.
    void Close();

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();

    Ref<UIText> countdown_;
    Ref<GameObject> closeButton_;
    double shownAt_ = 0.0;
    bool rewarded_ = false;
    bool closed_ = false;
};

}  // namespace qv
