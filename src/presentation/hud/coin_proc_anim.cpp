/*
 * Spawns coins from templates and animates them in one of two ways. MoveToTarget pops them up
 * around this object and chains their flights to the target through tween delays, while Jump
 * throws each along an arc in a routine of its own. Both refill one shared list through
 * SpawnCoins, yet coins of an earlier call finish their motion, because callbacks and routines
 * hold their own references.
 */
#include "presentation/hud/coin_proc_anim.h"

#include <utility>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time_state.h"
#include "toolkit/tween/simple_tween.h"
#include "toolkit/tween/tween_ext.h"

namespace qv {

namespace {

// Accepts the bounds in either order, so V01 may exceed V02 on an axis.
float Between(float a, float b) {
    return a <= b ? Rnd::Range(a, b) : Rnd::Range(b, a);
}

}  // namespace

void CoinProcAnim::Start() {
    if (autoJump) StartRoutine(AutoJump());
}

Routine CoinProcAnim::AutoJump() {
    co_await WaitForSeconds{autoJumpdelay};
    Jump();
}

void CoinProcAnim::SpawnCoins() {
    coinsL.clear();
    if (coinTemplates.empty()) return;
    for (int i = 0; i < coinsCount; ++i) {
        const Template& t = coinTemplates[static_cast<std::size_t>(i) % coinTemplates.size()];
        if (GameObject* coin = t.Instantiate(&gameObject())) coinsL.emplace_back(coin);
    }
}

void CoinProcAnim::MoveToTarget() {
    Log::Debug("Move to target");
    if (!target || coinTemplates.empty()) return;
    SpawnCoins();
    float d = Rnd::Range(0.0f, maxDelay);
    StartMoveEvent.Invoke();
    for (const Ref<GameObject>& ref : coinsL) {
        GameObject* coin = ref.Get();
        if (!coin) continue;
        coin->SetLocalPosition({Rnd::Range(-maxOffset.x, maxOffset.x), Rnd::Range(0.0f, maxOffset.y), 0.0f});
        // The template's scale has to be read before it is zeroed. Zero hides the coin until its
        // delayed pop, which ends at 1.2 times s.
        const Vector3 s = coin->LocalScale() * coinScale;
        coin->SetLocalScale({});
        Ref<GameObject> c = coin;
        SimpleTween::Value(coin, 0.0f, 1.2f, kPopTime)
            .SetEase(EaseAnim::EaseOutBounce)
            .SetDelay(d)
            .SetOnUpdate([c, s](float v) {
                if (c) c->SetLocalScale(s * v);
            });
        Drift(*coin);
        d += kPopGap;
    }
    // Flights wait for the last pop. With 10 coins and the default gaps they leave 0.4, 0.55 and
    // so on up to 1.75 s after the random first delay.
    for (const Ref<GameObject>& ref : coinsL) {
        if (GameObject* coin = ref.Get()) Fly(*coin, d + kPopTime);
        d += kFlightGap;
    }
    Ref<CoinProcAnim> self = this;
    // In that example this fires at 1.8 s, while the last coin lands at 2.25 s; EndMoveEachEvent
    // marks the landings.
    TweenExt::DelayAction(&gameObject(), d, [self] {
        if (self) self->EndMoveEvent.Invoke();
    });
}

// A waiting coin sways to one side and back; its flight takes over its position once it starts.
void CoinProcAnim::Drift(GameObject& coin) {
    const float sign = Rnd::Range(0, 2) == 0 ? -1.0f : 1.0f;
    const float step = randomSpeed;
    Ref<GameObject> c = &coin;
    SimpleTween::Value(&coin, 0.0f, 1.0f, kDriftTime).SetOnUpdate([c, sign, step](float v) {
        GameObject* g = c.Get();
        if (!g) return;
        const float dir = v < 0.5f ? sign : -sign;
        g->SetLocalPosition(g->LocalPosition() + Vector3{dir * step, dir * step, 0.0f});
    });
}

void CoinProcAnim::Fly(GameObject& coin, float delay) {
    GameObject* to = target.Get();
    if (!to) return;
    Ref<CoinProcAnim> self = this;
    Ref<GameObject> c = &coin;
    TweenExt::DelayAction(&coin, delay, [self] {
        if (self) self->StartMoveEachEvent.Invoke();
    });
    Runtime* rt = &GetRuntime();
    // Both ends of the path are read now, before the delay, so a target that moves later is not
    // followed.
    SimpleTween::Move(&coin, coin.Position(), to->Position(), moveTime)
        .SetDelay(delay)
        .SetEase(ease)
        .AddCompleteCallBack([self, c, rt] {
            if (self) self->EndMoveEachEvent.Invoke();
            // A listener may have destroyed the coin, so it is looked up again. The captured rt
            // lets the coin go even when the effect is already gone.
            if (GameObject* g = c.Get()) rt->Destroy(g);
        });
}

void CoinProcAnim::Jump() {
    Log::Debug("jump");
    SpawnCoins();
    for (const Ref<GameObject>& ref : coinsL) {
        GameObject* coin = ref.Get();
        if (!coin) continue;
        coin->SetLocalPosition({Rnd::Range(-radius, radius), Rnd::Range(-radius, radius), 0.0f});
        coin->SetLocalRotationZ(Rnd::Range(-30.0f, 30.0f));
        coin->SetLocalScale(coin->LocalScale() * coinScale);
        StartRoutine(JumpCoin(ref));
    }
}

Routine CoinProcAnim::JumpCoin(Ref<GameObject> coin) {
    co_await WaitForSeconds{Rnd::Range(0.0f, maxDelay)};
    const Vector3 u{Between(V01.x, V02.x), Between(V01.y, V02.y), 0.0f};
    const Vector3 p = coin ? coin->LocalPosition() : Vector3{};
    float t = 0.0f;
    while (t < lifeTime) {
        t += Time::deltaTime();
        // The place is computed from the total time, not from the last frame. With u.y 6 and
        // gravity 10 a coin peaks 1.8 above p at 0.6 s.
        if (GameObject* g = coin.Get())
            g->SetLocalPosition(p + u * t + Vector3{0.0f, -gravity, 0.0f} * (t * t * 0.5f));
        co_await NextFrame{};
    }
    if (GameObject* g = coin.Get()) GetRuntime().Destroy(g);
}

}  // namespace qv
