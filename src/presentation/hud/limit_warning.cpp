/*
 * Subscribes to the win controller's two limit events in Start and answers both with the same
 * Warn, which counts the warning, plays the sound, recolours the text and pulses the counter. The
 * controller must be set before Start, or no warning comes.
 */
#include "presentation/hud/limit_warning.h"

#include <cmath>

#include "levelplay/result/win_controller.h"
#include "platform/game_object.h"
#include "platform/ui/ui_text.h"
#include "presentation/sound/sound_components.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

void LimitWarning::Start() {
    WinController* win = winController.Get();
    if (!win) return;
    followed_ = win;
    Ref<LimitWarning> self(this);
    movesToken_ = win->MovesLeft5EnterEvent.Add([self] {
        if (self) self->Warn();
    });
    timeToken_ = win->TimeLeft30Event.Add([self] {
        if (self) self->Warn();
    });
}

void LimitWarning::OnDestroy() {
    if (WinController* win = followed_.Get()) {
        win->MovesLeft5EnterEvent.Remove(movesToken_);
        win->TimeLeft30Event.Remove(timeToken_);
    }
}

void LimitWarning::Warn() {
    ++warnings_;
    if (PlaySound* s = sound.Get()) s->PlayClip();
    if (UIText* t = countText.Get()) t->color = warningColor;
    GameObject* target = counter.Get();
    if (!target) return;
    // The scale found now is the base of the pulse and is put back at the end.
    const Vector3 rest = target->LocalScale();
    const float grow = pulseScale - 1.0f;
    Ref<GameObject> ref(target);
    SimpleTween::Cancel(target, false);
    // The absolute sine peaks once per PI, so the default 3 pulses run from 0 to 3 PI in 1.05
    // seconds, each reaching 1.35 times the resting scale.
    SimpleTween::Value(target, 0.0f, SimpleTween::PI * static_cast<float>(pulses),
                       pulseSeconds * static_cast<float>(pulses))
        .SetOnUpdate([ref, rest, grow](float t) {
            if (ref) ref->SetLocalScale(rest * (1.0f + grow * std::fabs(std::sin(t))));
        })
        .AddCompleteCallBack([ref, rest] {
            if (ref) ref->SetLocalScale(rest);
        });
}

}  // namespace qv
