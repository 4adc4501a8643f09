#pragma once
// The tween runner: one scene object named "SimpleTween", kept across scene loads, that owns the
// program-wide pool of tween entries and advances every entry once per frame by the frame's scaled
// time (a time scale of 0 freezes all tweens). Everything is reached through class-wide calls;
// Value and Move make the runner on first use.

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "toolkit/tween/cancel_condition.h"
#include "toolkit/tween/ease.h"
#include "toolkit/tween/simple_tween_object.h"

namespace qv {

class SimpleTween final : public Component {
public:
    using CancelCondition = qv::CancelCondition;
    using TweenList = std::vector<std::unique_ptr<SimpleTweenObject>>;

    static constexpr float PI = Ease::PI;
    static constexpr float PId2 = Ease::PId2;
    // The pool shrinks, one idle entry per frame, only while it holds more than this.
    static constexpr int kKeptEntries = 50;

    // --- starting tweens; the entry does its first step in the next frame pass ---
    static SimpleTweenObject& Value(GameObject* owner, float start, float end, float time);
    static SimpleTweenObject& Value(GameObject* owner, Vector3 startPosition, Vector3 endPosition,
                                    float time);
    static SimpleTweenObject& Move(GameObject* owner, Vector3 startPosition, Vector3 endPosition, float time);

    // --- stopping tweens; the forms without a condition report the value as it is ---
    static void Cancel(GameObject* owner, bool onComplete);
    static void Cancel(GameObject* owner, bool onComplete, CancelCondition cancelCondition);
    static void Cancel(GameObject* owner, bool onComplete, float val);
    static void Cancel(GameObject* owner, bool onComplete, Vector3 val);
    static void Cancel(int id, bool onComplete);
    static void Cancel(int id, bool onComplete, CancelCondition cancelCondition);
    static void ForceCancel(GameObject* owner) { Cancel(owner, false); }
    static void ForceCancelAll();
    // Takes the entry out of the pool without running any callback.
    static void Remove(int id);

    // Makes the runner (and a new, empty pool) unless a live one exists.
    static void Create();
    static SimpleTween* Instance();
    // Entries in the live pool (0 when there is none).
    static int PoolCount();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    friend class SimpleTweenObject;

    static SimpleTweenObject& GetEntry(GameObject* owner, SimpleTweenObject::STT kind, float time);
    static TweenList* LivePool();
    template <class Match, class Act>
    static void CancelWhere(Match matches, Act cancel);
    static void RetirePool();
    static void ReleaseRetiredIfIdle();
    // Called by entries as they become free, so the search for a free entry can skip the busy
    // front of the pool.
    static void NoteFree(int poolIndex);
    static void EnterCallbacks();
    static void LeaveCallbacks();
    static void EraseAt(TweenList& pool, int index);

    // Size of the pool at the start of the current frame pass, and the last index found free in it.
    int length = 0;
    int freeInd = -1;
};

}  // namespace qv
