#include "toolkit/tween/simple_tween_object.h"

#include <limits>
#include <utility>

#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {

// Delays count down by frame times; a remainder this small is float noise, not time still to wait,
// so a 0.5 s delay in 0.1 s frames ends after five frames as it would in exact arithmetic.
constexpr float kDelayNoise = 1e-5f;

}  // namespace

// Marks the entry as running callbacks and holds back the release of removed entries and retired
// pools, so a callback that cancels, removes or restarts things never frees memory in use.
class SimpleTweenObject::ExecGuard {
public:
    explicit ExecGuard(SimpleTweenObject& e) : entry_(e), wasExecuting_(e.executing_) {
        entry_.executing_ = true;
        SimpleTween::EnterCallbacks();
    }
    ~ExecGuard() {
        entry_.executing_ = wasExecuting_;
        SimpleTween::LeaveCallbacks();
    }
    ExecGuard(const ExecGuard&) = delete;
    ExecGuard& operator=(const ExecGuard&) = delete;

private:
    SimpleTweenObject& entry_;
    bool wasExecuting_;
};

// ---------------------------------------------------------------- set-up

SimpleTweenObject& SimpleTweenObject::SetEase(EaseAnim ease) {
    easeAnim = ease;
    EaseFunc = EaseFunctionFor(ease);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(std::function<void(float)> callback) {
    UpdateCallBack = std::move(callback);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(std::function<void(Vector3)> callback) {
    UpdateCallBackV3 = std::move(callback);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::AddCompleteCallBack(std::function<void()> callback) {
    if (callback) completeCallBack.push_back(std::move(callback));
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetCycled() {
    isCycled_ = true;
    return *this;
}

void SimpleTweenObject::Rebuild(GameObject* owner, STT kind, float time, int id) {
    id_ = id;
    gameObject = owner;
    stt = kind;
    tweenTime = time;
    startValue = endValue = dValue = currValue = 0.0f;
    startPosition = endPosition = dPosition = currPosition = Vector3{};
    easeAnim = EaseAnim::EaseLinear;
    EaseFunc = Ease::Linear;
    delay = 0.0f;
    currTime = 0.0f;
    timeLeft = false;
    completeCallBack.clear();
    UpdateCallBack = nullptr;
    UpdateCallBackV3 = nullptr;
    isFree_ = false;
    isCycled_ = false;
}

// ---------------------------------------------------------------- stepping

void SimpleTweenObject::Update(float deltaTime) {
    if (isFree_) return;
    if (delay > 0.0f) {
        delay -= deltaTime;
        if (delay < kDelayNoise) delay = 0.0f;
        return;
    }
    ExecGuard guard(*this);
    currTime += deltaTime;
    timeLeft = currTime >= tweenTime;
    UpdateValue();
    // Cancelled from its own update callback: the cancel has already said the last word.
    if (isFree_ || !timeLeft) return;
    RunCompleteCallBacks();
    if (isCycled_) {
        Restart();
    } else if (!isFree_) {
        isFree_ = true;
        SimpleTween::NoteFree(poolIndex_);
    }
}

void SimpleTweenObject::UpdateValue() {
    if (stt == STT::FloatTween) {
        currValue = timeLeft ? endValue : startValue + EaseFunc(currTime, dValue, tweenTime);
    } else if (timeLeft) {
        currPosition = endPosition;
    } else {
        currPosition = {startPosition.x + EaseFunc(currTime, dPosition.x, tweenTime),
                        startPosition.y + EaseFunc(currTime, dPosition.y, tweenTime),
                        startPosition.z + EaseFunc(currTime, dPosition.z, tweenTime)};
    }
    Report();
}

// The last value goes to the owner (movement tweens) and to the update callback of the entry's
// kind. The callback is lifted out while it runs so that replacing it from inside is safe.
void SimpleTweenObject::Report() {
    if (stt == STT::FloatTween) {
        if (!UpdateCallBack) return;
        auto callback = std::move(UpdateCallBack);
        UpdateCallBack = nullptr;
        callback(currValue);
        if (!UpdateCallBack) UpdateCallBack = std::move(callback);
        return;
    }
    if (stt == STT::Vector3TweenMove) {
        if (GameObject* owner = gameObject.Get()) owner->SetPosition(currPosition);
    }
    if (!UpdateCallBackV3) return;
    auto callback = std::move(UpdateCallBackV3);
    UpdateCallBackV3 = nullptr;
    callback(currPosition);
    if (!UpdateCallBackV3) UpdateCallBackV3 = std::move(callback);
}

// Runs the completion callbacks once each. They are lifted out while they run: a callback that
// cancels this entry again (with completion) cannot run them a second time, and one added from
// inside waits for the next completion.
void SimpleTweenObject::RunCompleteCallBacks() {
    if (completeCallBack.empty()) return;
    auto running = std::move(completeCallBack);
    completeCallBack.clear();
    for (auto& callback : running) callback();
    for (auto& added : completeCallBack) running.push_back(std::move(added));
    completeCallBack = std::move(running);
}

void SimpleTweenObject::Restart() {
    currPosition = startPosition;
    currTime = 0.0f;
    delay = 0.0f;
    dPosition = endPosition - startPosition;
    isFree_ = false;
    currValue = startValue;
    dValue = endValue - startValue;
}

// ---------------------------------------------------------------- cancelling

void SimpleTweenObject::Cancel(bool onComplete) {
    Cancel(onComplete, CancelCondition::AsIs);
}

void SimpleTweenObject::Cancel(bool onComplete, CancelCondition cancelCondition) {
    if (isFree_) return;
    ExecGuard guard(*this);
    isFree_ = true;
    isCycled_ = false;
    SimpleTween::NoteFree(poolIndex_);
    if (cancelCondition == CancelCondition::SetStartValue) {
        currValue = startValue;
        currPosition = startPosition;
    } else if (cancelCondition == CancelCondition::SetEndValue) {
        currValue = endValue;
        currPosition = endPosition;
    }
    Report();
    if (onComplete) RunCompleteCallBacks();
}

void SimpleTweenObject::Cancel(bool onComplete, float val) {
    startValue = endValue = currValue = val;
    Cancel(onComplete, CancelCondition::AsIs);
}

void SimpleTweenObject::Cancel(bool onComplete, Vector3 val) {
    currPosition = val;
    Cancel(onComplete, CancelCondition::AsIs);
}

}  // namespace qv
