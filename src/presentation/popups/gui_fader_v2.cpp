/*
 * Runs a window's opening and closing animation and reports when each has finished. FadeIn and
 * FadeOut pick fade, slide or scale from winOptions, and the chosen method starts a tween whose
 * completion goes through FinishIn or FinishOut. All the styles work on the same parts, the dimmer
 * and the body. The fade reads the recorded opacities and the scale reads the recorded full scale,
 * so both must be captured before the first animation alters them. Tween callbacks hold a Ref to
 * the fader and do nothing once it is gone, which means a destroyed window never reports
 * completion.
 */
#include "presentation/popups/gui_fader_v2.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {

// World centre and size of an element from its corners.
void Measure(RectTransform& r, Vector3& centre, Vector2& size) {
    // Taking the minimum and maximum of two opposite corners keeps the size positive even when the
    // element is mirrored. Corners (10, 20) and (110, 80) give centre (60, 50) and size (100, 60).
    auto c = r.GetWorldCorners();
    float left = std::min(c[0].x, c[2].x), right = std::max(c[0].x, c[2].x);
    float bottom = std::min(c[0].y, c[2].y), top = std::max(c[0].y, c[2].y);
    centre = {(left + right) * 0.5f, (bottom + top) * 0.5f, r.gameObject().Position().z};
    size = {right - left, top - bottom};
}

// Walks the tree depth first, so a parent is stored ahead of its children. An element with neither
// image nor text keeps the default opacity of 1. If it has both, the text's opacity is the one
// recorded, and SetAlpha later applies it to both.
void RecordInto(GameObject& go, FaderObjectsRec& rec, bool isRoot) {
    FaderObject f;
    f.gOb = &go;
    f.image = go.GetComponent<UIImage>();
    f.text = go.GetComponent<UIText>();
    if (f.image) f.initAlpha = f.image->color.a;
    if (f.text) f.initAlpha = f.text->color.a;
    f.isInitActiv = go.ActiveSelf();
    f.currAlpha = f.initAlpha;
    rec.fObjects.push_back(f);
    // This is a second copy of the entry, so later SetAlpha calls on fObjects leave currAlpha here
    // unchanged. The fader uses parents only to reach the root objects.
    if (isRoot) rec.parents.push_back(f);
    for (auto& child : go.Children()) RecordInto(*child, rec, false);
}

// The caller's own callback runs before the configured event, and an empty callback is skipped.
void Fire(const GuiFader_v2::Callback& done, const Event<>& configured) {
    if (done) done();
    configured.Invoke();
}

}  // namespace

void FaderObject::SetAlpha(float alpha) {
    currAlpha = alpha;
    if (UIImage* i = image.Get()) i->color.a = alpha;
    if (UIText* t = text.Get()) t->color.a = alpha;
}

FaderObjectsRec FaderObjectsRec::Record(GameObject& root) {
    FaderObjectsRec rec;
    RecordInto(root, rec, true);
    return rec;
}

void FaderObjectsRec::Add(const FaderObjectsRec& other) {
    fObjects.insert(fObjects.end(), other.fObjects.begin(), other.fObjects.end());
    parents.insert(parents.end(), other.parents.begin(), other.parents.end());
}

// Runs its body once. The opacities and scale it stores are taken as the authored ones, so it has
// to run before anything fades or shrinks the window. Elements added to the window afterwards are
// not in the record and do not fade.
void GuiFader_v2::EnsureInitialised() {
    if (initialised) return;
    if (RectTransform* bg = backGround.Get()) fObjectR = FaderObjectsRec::Record(bg->gameObject());
    if (RectTransform* panel = guiPanel.Get()) {
        FaderObjectsRec p = FaderObjectsRec::Record(panel->gameObject());
        if (backGround) {
            fObjectR.Add(p);
        } else {
            fObjectR = std::move(p);
        }
        fullScale_ = panel->gameObject().LocalScale();
    }
    initialised = true;
}

void GuiFader_v2::SetInitState() {
    EnsureInitialised();
    for (auto& f : fObjectR.fObjects) f.SetAlpha(f.initAlpha);
}

// Switches whichever of the three parts are set; unset or destroyed ones are passed over.
void GuiFader_v2::ShowParts(bool show) {
    for (const Ref<RectTransform>& part : {guiMask, guiPanel, backGround}) {
        if (RectTransform* r = part.Get()) r->gameObject().SetActive(show);
    }
}

void GuiFader_v2::FinishIn(const Callback& done) {
    Fire(done, completeCallback_in);
}

void GuiFader_v2::FinishOut(const Callback& done) {
    Fire(done, completeCallback_out);
}

// With neither dimmer nor body there is nothing to animate, so the callback runs before FadeIn
// returns and completeCallback_in is not invoked. Otherwise the parts are switched on first,
// because they may have been hidden by an earlier FadeOut.
void GuiFader_v2::FadeIn(float tweenDelay, Callback completeCallBack) {
    if (!backGround && !guiPanel) {
        if (completeCallBack) completeCallBack();
        return;
    }
    EnsureInitialised();
    ShowParts(true);
    const WindowOpions& o = winOptions;
    switch (o.inAnim) {
        case WinAnimType::AlphaFade:
            AlphaFadeIn(tweenDelay, o.inFadeAnim.time, o.inEase, std::move(completeCallBack));
            break;
        case WinAnimType::Move:
            MoveIn(tweenDelay, o.inMoveAnim.time, o.inEase, std::move(completeCallBack));
            break;
        case WinAnimType::Scale:
            ScaleIn(tweenDelay, o.inScaleAnim.time, o.inEase, std::move(completeCallBack));
            break;
    }
}

// The parts stay active here; each closing style hides them itself when its tween completes. The
// case with nothing to animate finishes at once, as in FadeIn.
void GuiFader_v2::FadeOut(float tweenDelay, Callback completeCallBack) {
    if (!backGround && !guiPanel) {
        if (completeCallBack) completeCallBack();
        return;
    }
    EnsureInitialised();
    const WindowOpions& o = winOptions;
    switch (o.outAnim) {
        case WinAnimType::AlphaFade:
            AlphaFadeOut(tweenDelay, o.outFadeAnim.time, o.outEase, std::move(completeCallBack));
            break;
        case WinAnimType::Move:
            MoveOut(tweenDelay, o.outMoveAnim.time, o.outEase, std::move(completeCallBack));
            break;
        case WinAnimType::Scale:
            ScaleOut(tweenDelay, o.outScaleAnim.time, o.outEase, std::move(completeCallBack));
            break;
    }
}

void GuiFader_v2::AlphaFadeIn(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack) {
    EnsureInitialised();
    // Cleared immediately rather than on the first update, so that the window does not show at
    // full opacity while tweenDelay runs.
    for (auto& f : fObjectR.fObjects) f.SetAlpha(0.0f);
    Ref<GuiFader_v2> self(this);
    SimpleTween::Value(&gameObject(), 0.0f, 1.0f, tweenTime)
        .SetEase(ease)
        .SetDelay(tweenDelay)
        .SetOnUpdate([self](float k) {
            if (!self) return;
            // Scales each authored opacity instead of setting k directly, which keeps translucent
            // elements translucent: a dimmer authored at 0.6 shows 0.3 at k = 0.5 and ends at 0.6.
            for (auto& f : self->fObjectR.fObjects) f.SetAlpha(f.initAlpha * k);
        })
        .AddCompleteCallBack([self, done = std::move(completeCallBack)] {
            if (self) self->FinishIn(done);
        });
}

void GuiFader_v2::AlphaFadeOut(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack) {
    EnsureInitialised();
    for (auto& p : fObjectR.parents) {
        if (GameObject* g = p.gOb.Get()) g->SetActive(true);
    }
    Ref<GuiFader_v2> self(this);
    SimpleTween::Value(&gameObject(), 1.0f, 0.0f, tweenTime)
        .SetEase(ease)
        .SetDelay(tweenDelay)
        .SetOnUpdate([self](float k) {
            if (!self) return;
            for (auto& f : self->fObjectR.fObjects) f.SetAlpha(f.initAlpha * k);
        })
        .AddCompleteCallBack([self, done = std::move(completeCallBack)] {
            if (!self) return;
            // Hiding the roots is enough to hide their descendants too. The mask is not among the
            // recorded roots, so it is switched off separately. Completion is reported last, when
            // everything is already hidden.
            for (auto& p : self->fObjectR.parents) {
                if (GameObject* g = p.gOb.Get()) g->SetActive(false);
            }
            if (RectTransform* m = self->guiMask.Get()) m->gameObject().SetActive(false);
            self->FinishOut(done);
        });
}

// Without a body, or without a rectangle on the fader's own object, no placement can be measured
// and custom is returned unchanged. Otherwise PlaceInRect gets the left, right, bottom and top
// edges of the window: a centre x of 50 and a width of 200 give -50 and 150.
Vector3 GuiFader_v2::PanelTarget(Position where, Vector3 custom) {
    RectTransform* panel = guiPanel.Get();
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!panel || !own) return custom;
    Vector3 ownCentre, panelCentre;
    Vector2 ownSize, panelSize;
    Measure(*own, ownCentre, ownSize);
    Measure(*panel, panelCentre, panelSize);
    Vector3 current = panel->gameObject().Position();
    return PlaceInRect(where, ownCentre.x - ownSize.x * 0.5f, ownCentre.x + ownSize.x * 0.5f,
                       ownCentre.y - ownSize.y * 0.5f, ownCentre.y + ownSize.y * 0.5f, panelSize, current,
                       custom);
}

void GuiFader_v2::MoveIn(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack) {
    RectTransform* panel = guiPanel.Get();
    if (!panel) {
        FinishIn(completeCallBack);
        return;
    }
    GameObject& body = panel->gameObject();
    // Taken before the tween moves the body, because MoveOut returns here when its position is
    // AsIs.
    startPosition = body.Position();
    const MoveAnim& m = winOptions.inMoveAnim;
    Vector3 custom = m.customPosition;
    // A mask that is both enabled in the options and set replaces the configured custom position
    // with its own.
    if (m.useMask && guiMask) custom = guiMask->gameObject().Position();
    Vector3 target = PanelTarget(m.toPosition, custom);
    Ref<GuiFader_v2> self(this);
    // The slide belongs to the body's object, unlike the fade and scale tweens, which belong to
    // the fader's. OnDestroy therefore cancels both.
    SimpleTween::Move(&body, startPosition, target, tweenTime)
        .SetEase(ease)
        .SetDelay(tweenDelay)
        .AddCompleteCallBack([self, done = std::move(completeCallBack)] {
            if (self) self->FinishIn(done);
        });
}

void GuiFader_v2::MoveOut(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack) {
    RectTransform* panel = guiPanel.Get();
    if (!panel) {
        FinishOut(completeCallBack);
        return;
    }
    GameObject& body = panel->gameObject();
    const MoveAnim& m = winOptions.outMoveAnim;
    // Going out "as is" means going back to where the body came in from.
    Vector3 target =
        m.toPosition == Position::AsIs ? startPosition : PanelTarget(m.toPosition, m.customPosition);
    Ref<GuiFader_v2> self(this);
    SimpleTween::Move(&body, body.Position(), target, tweenTime)
        .SetEase(ease)
        .SetDelay(tweenDelay)
        .AddCompleteCallBack([self, done = std::move(completeCallBack)] {
            if (!self) return;
            self->ShowParts(false);
            self->FinishOut(done);
        });
}

// Here k is plain progress between from and to. ScaleIn passes the collapsed scale as from, while
// ScaleOut passes it as to, so there k = 1 means collapsed.
void GuiFader_v2::ApplyScale(ScaleType type, Vector3 from, Vector3 to, float k) {
    RectTransform* panel = guiPanel.Get();
    if (!panel) return;
    Vector3 s = Vector3::Lerp(from, to, k);
    GameObject& body = panel->gameObject();
    body.SetLocalScale(s);
    // Edge types keep that edge still: the centre sits half the scaled size away from it.
    float fx = fullScale_.x != 0.0f ? s.x / fullScale_.x : 0.0f;
    float fy = fullScale_.y != 0.0f ? s.y / fullScale_.y : 0.0f;
    Vector3 c = scaleCentre_;
    float hw = fullSize_.x * 0.5f, hh = fullSize_.y * 0.5f;
    switch (type) {
        // Example: with centre y 100, full height 200 and a quarter of the full scale, y becomes
        // 100 + 100 - 25 = 175. The scaled half height is 25, so the top edge stays at 200.
        case ScaleType::Top:
            c.y = scaleCentre_.y + hh - hh * fy;
            break;
        case ScaleType::Bottom:
            c.y = scaleCentre_.y - hh + hh * fy;
            break;
        case ScaleType::Left:
            c.x = scaleCentre_.x - hw + hw * fx;
            break;
        case ScaleType::Right:
            c.x = scaleCentre_.x + hw - hw * fx;
            break;
        // The centre types shrink around the body's position, so it needs no correction.
        default:
            return;
    }
    body.SetPosition(c);
}

namespace {

// Gives the scale at which the body has vanished. CenterX, Top and Bottom keep the width and
// flatten the height to a horizontal line; CenterY, Left and Right keep the height and flatten the
// width; CenterXY shrinks to a point.
Vector3 Collapsed(ScaleType type, Vector3 s) {
    switch (type) {
        case ScaleType::CenterXY:
            return {0.0f, 0.0f, 0.0f};
        case ScaleType::CenterX:
        case ScaleType::Top:
        case ScaleType::Bottom:
            return {s.x, 0.0f, 0.0f};
        case ScaleType::CenterY:
        case ScaleType::Left:
        case ScaleType::Right:
            return {0.0f, s.y, 0.0f};
    }
    return {};
}

}  // namespace

void GuiFader_v2::ScaleIn(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack) {
    RectTransform* panel = guiPanel.Get();
    if (!panel) {
        FinishIn(completeCallBack);
        return;
    }
    EnsureInitialised();
    // Full scale is restored before measuring, because fullSize_ must describe the uncollapsed
    // body: ApplyScale derives its edge offsets from it.
    panel->gameObject().SetLocalScale(fullScale_);
    Measure(*panel, scaleCentre_, fullSize_);
    scaleCentre_ = panel->gameObject().Position();
    ScaleType type = winOptions.inScaleAnim.scaleType;
    Vector3 from = Collapsed(type, fullScale_), to = fullScale_;
    // Collapses the body now, so the full-size window is not visible during tweenDelay.
    ApplyScale(type, from, to, 0.0f);
    Ref<GuiFader_v2> self(this);
    SimpleTween::Value(&gameObject(), 0.0f, 1.0f, tweenTime)
        .SetEase(ease)
        .SetDelay(tweenDelay)
        .SetOnUpdate([self, type, from, to](float k) {
            if (self) self->ApplyScale(type, from, to, k);
        })
        .AddCompleteCallBack([self, done = std::move(completeCallBack)] {
            if (self) self->FinishIn(done);
        });
}

void GuiFader_v2::ScaleOut(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack) {
    RectTransform* panel = guiPanel.Get();
    if (!panel) {
        FinishOut(completeCallBack);
        return;
    }
    EnsureInitialised();
    ScaleType type = winOptions.outScaleAnim.scaleType;
    // Starts from the scale the body has at this moment, so a partly grown body shrinks from there
    // without first jumping to full size.
    Vector3 from = panel->gameObject().LocalScale();
    Vector3 to = Collapsed(type, fullScale_);
    // Measured at full size, so the fixed edge is the edge the player sees now.
    panel->gameObject().SetLocalScale(fullScale_);
    Measure(*panel, scaleCentre_, fullSize_);
    scaleCentre_ = panel->gameObject().Position();
    // Undoes the temporary full scale used for measuring before the tween begins.
    panel->gameObject().SetLocalScale(from);
    Ref<GuiFader_v2> self(this);
    SimpleTween::Value(&gameObject(), 0.0f, 1.0f, tweenTime)
        .SetEase(ease)
        .SetDelay(tweenDelay)
        .SetOnUpdate([self, type, from, to](float k) {
            if (self) self->ApplyScale(type, from, to, k);
        })
        .AddCompleteCallBack([self, done = std::move(completeCallBack)] {
            if (!self) return;
            self->ShowParts(false);
            self->FinishOut(done);
        });
}

void GuiFader_v2::OnDestroy() {
    // Tweens outlive their owners unless cancelled: stop them while the owners can still be named.
    SimpleTween::ForceCancel(&gameObject());
    // Slides are owned by the body's object, so cancelling the fader's own tweens does not reach
    // them.
    if (RectTransform* p = guiPanel.Get()) SimpleTween::ForceCancel(&p->gameObject());
}

}  // namespace qv
