#pragma once
// Spare objects of a trail effect, handed out again instead of created anew; one that stays
// unused longer than saveTime seconds of game time is given back to the effect for destruction.

#include <deque>
#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;

class TimeStack final {
public:
    using DestroyAction = std::function<void(GameObject*)>;

    TimeStack(float saveTime, GameObject* source, DestroyAction destroy);

    void Add(GameObject* g);
    // The oldest spare object moved to pos, or nullptr when none is left.
    GameObject* GetAtPos(Vector3 pos);
    void Update();
    void Destroy(const std::function<void(const std::vector<GameObject*>&)>& action);
    int Length() const;

private:
    void DropGone();

    std::deque<Ref<GameObject>> todel;
    float lastTime = 0.0f;
    float saveTime = 0.0f;
    Ref<GameObject> source;
    DestroyAction destroy;
};

}  // namespace qv
