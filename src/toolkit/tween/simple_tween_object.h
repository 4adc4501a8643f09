#pragma once
// One entry of the tween pool: a float or a vector running from a start to an end value over a
// duration along an easing curve, after an optional delay. Entries are made and reused by
// SimpleTween; callers configure them with the chained set-up calls right after Value or Move.
//
// Keep the ID, not a pointer, beyond those set-up calls: a finished entry is reused by the next
// tween and may later be dropped from the pool altogether.

#include <functional>
#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "toolkit/tween/cancel_condition.h"
#include "toolkit/tween/ease.h"

namespace qv {

class SimpleTween;

class SimpleTweenObject final {
public:
    enum class STT : int {
        FloatTween = 0,
        Vector3Tween = 1,      // computes and reports a vector, moves nothing
        Vector3TweenMove = 2,  // also sets the owner's world position on every step
    };

    // --- set-up, chained ---
    SimpleTweenObject& SetEase(EaseAnim ease);
    SimpleTweenObject& SetDelay(float seconds);
    SimpleTweenObject& SetOnUpdate(std::function<void(float)> callback);
    SimpleTweenObject& SetOnUpdate(std::function<void(Vector3)> callback);
    // Several may be added; they run in the order added. An empty callback changes nothing.
    SimpleTweenObject& AddCompleteCallBack(std::function<void()> callback);
    SimpleTweenObject& SetCycled();

    // --- control ---
    void Cancel(bool onComplete);
    void Cancel(bool onComplete, CancelCondition cancelCondition);
    // Reports val as the last value (a float tween also takes it as start and end).
    void Cancel(bool onComplete, float val);
    void Cancel(bool onComplete, Vector3 val);
    void Restart();

    int ID() const { return id_; }
    bool IsFree() const { return isFree_; }
    bool IsCycled() const { return isCycled_; }

    // --- state, read by callers; changed through the calls above ---
    Ref<GameObject> gameObject;
    EaseAnim easeAnim = EaseAnim::EaseLinear;
    float startValue = 0.0f;
    float endValue = 0.0f;
    float dValue = 0.0f;
    float currValue = 0.0f;
    Vector3 startPosition;
    Vector3 endPosition;
    Vector3 dPosition;
    Vector3 currPosition;
    float tweenTime = 0.0f;
    float currTime = 0.0f;
    float delay = 0.0f;
    STT stt = STT::FloatTween;
    bool timeLeft = false;

private:
    friend class SimpleTween;
    class ExecGuard;

    void Rebuild(GameObject* owner, STT kind, float time, int id);
    // One frame of this entry; only the runner calls it.
    void Update(float deltaTime);
    void UpdateValue();
    void Report();
    void RunCompleteCallBacks();

    std::vector<std::function<void()>> completeCallBack;
    std::function<void(float)> UpdateCallBack;
    std::function<void(Vector3)> UpdateCallBackV3;
    EaseFunction EaseFunc = Ease::Linear;

    int id_ = 0;
    bool isFree_ = true;
    bool isCycled_ = false;
    // Callbacks of this entry are running: the pool must not hand it to a new tween meanwhile.
    bool executing_ = false;
    int poolIndex_ = 0;
};

}  // namespace qv
