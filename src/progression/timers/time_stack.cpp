/*
 * Keeps a queue of idle objects, added at the back and taken from the front. The methods that take
 * from it first drop references whose object is gone, so the front one can be used without a null
 * test.
 */
#include "progression/timers/time_stack.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/time_state.h"

namespace qv {

TimeStack::TimeStack(float saveTimeSeconds, GameObject* sourceObject, DestroyAction destroyAction)
    : saveTime(saveTimeSeconds), source(sourceObject), destroy(std::move(destroyAction)) {}

// Spare objects destroyed elsewhere (a scene change) are forgotten rather than handed out.
void TimeStack::DropGone() {
    std::erase_if(todel, [](const Ref<GameObject>& g) { return !g; });
}

void TimeStack::Add(GameObject* g) {
    if (!Exists(g)) return;
    DropGone();
    // An object already waiting is ignored and does not restart the wait.
    if (std::find(todel.begin(), todel.end(), g) != todel.end()) return;
    todel.emplace_back(g);
    lastTime = static_cast<float>(Time::time());
}

GameObject* TimeStack::GetAtPos(Vector3 pos) {
    DropGone();
    if (todel.empty()) return nullptr;
    GameObject* g = todel.front().Get();
    todel.pop_front();
    g->SetPosition(pos);
    return g;
}

void TimeStack::Update() {
    DropGone();
    if (!source || todel.empty()) return;
    // One time serves the whole queue: with saveTime 5 and the last Add at 10, nothing goes until
    // the clock passes 15, then one object goes per call.
    if (static_cast<float>(Time::time()) - lastTime <= saveTime) return;
    GameObject* g = todel.front().Get();
    todel.pop_front();
    if (destroy) destroy(g);
}

void TimeStack::Destroy(const std::function<void(const std::vector<GameObject*>&)>& action) {
    DropGone();
    std::vector<GameObject*> all;
    for (auto& g : todel) all.push_back(g.Get());
    if (action) action(all);
}

// Being const, this cannot drop the gone objects, so it counts the live ones.
int TimeStack::Length() const {
    return static_cast<int>(
        std::count_if(todel.begin(), todel.end(), [](const Ref<GameObject>& g) { return bool(g); }));
}

}  // namespace qv
