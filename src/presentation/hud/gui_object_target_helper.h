#pragma once
// One counter of one level target, in the header or the mission window: it writes the target's
// counts in the chosen form, shows itself while the target is active and passes the changes on.
// The target belongs to the win controller; the counter only touches it while that owner lives.

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "presentation/hud/output_target_text.h"

namespace qv {

class GameTarget;
class TextRenderer;
class UIText;

class GUIObjectTargetHelper final : public Component {
public:
    Ref<UIText> countText;
    Ref<TextRenderer> countTextMesh;
    char textSeparator = '/';
    OutputTargetText outputTextType = OutputTargetText::CurrentCount;

    // The target to show and the object that owns it (the win controller); without an owner the
    // target must outlive the counter.
    void SetGameTarget(GameTarget* target, Object* owner = nullptr);
    GameTarget* GameTargetShown() const;

    // Follows the target and shows its state now; safe to call again (the mission window does).
    void InitStart();
    void ActivateEventHandler(bool active);
    void ChangeCountEventHandler(int current, int target);
    // The counter string of these counts in the chosen form.
    std::string CountOutput(int current, int target) const;
    void SetText(const std::string& text);

    int CCount() const { return cCount; }
    int TCount() const { return tCount; }

    Event<int> ChangeTargetCount;
    Event<int> ChangeCurrentCount;
    Event<int, int> ChangeCount;

protected:
    void OnDestroy() override { Unfollow(); }

private:
    void Unfollow();

    GameTarget* gameTarget = nullptr;
    Ref<Object> owner_;
    bool hasOwner_ = false;
    // The target followed now (null when none), with its owner at that time.
    GameTarget* followed_ = nullptr;
    Ref<Object> followedOwner_;
    bool followedHasOwner_ = false;
    EventToken countToken_ = 0;
    EventToken activateToken_ = 0;
    int cCount = -1;
    int tCount = -1;
};

}  // namespace qv
