#pragma once
// Button actions that show or hide one configured panel, and a reward button that does nothing
// yet (the scenes wire it; the reward itself comes from the chests).

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;

class openPanel final : public Component {
public:
    Ref<GameObject> Panel;
    void OpenPanel();
};

class ClosePopUP final : public Component {
public:
    Ref<GameObject> PopUP;
    void Close();
};

class AddGoldToReward final : public Component {};

}  // namespace qv
