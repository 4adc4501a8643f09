#pragma once
// An on/off switch (sound, music). A click flips it and raises onValueChanged; setting the state
// from code (loading a stored setting) does not raise it unless asked to, so a listener that
// stores the setting is not called back by the loading itself.

#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/ui/selectable.h"

namespace qv {

class UIGraphic;

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    // Shown while on (a check mark), hidden while off.
    Ref<UIGraphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on, bool notify = false);

    void OnPointerClick(UIPointerEventData& data) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowState();

    bool isOn_ = true;
};

}  // namespace qv
