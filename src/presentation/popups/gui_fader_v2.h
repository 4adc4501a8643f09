#pragma once
// Brings a window in and takes it out: fades every element of the dimmer and the body, slides the
// body in from an edge (and back), or grows it from a line or a point. Every tween belongs to the
// window's objects, so a destroyed window stops animating without reporting completion.

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "presentation/popups/window_options.h"

namespace qv {

class GameObject;
class RectTransform;
class UIImage;
class UIText;

// One element of a window and the opacity it was authored with.
struct FaderObject {
    Ref<UIImage> image;
    Ref<UIText> text;
    Ref<GameObject> gOb;
    float initAlpha = 1.0f;
    bool isInitActiv = true;
    float currAlpha = 1.0f;

    void SetAlpha(float alpha);
};

struct FaderObjectsRec {
    // The root elements and all their descendants, depth first, visible or not.
    std::vector<FaderObject> fObjects;
    // The root elements alone.
    std::vector<FaderObject> parents;

    static FaderObjectsRec Record(GameObject& root);
    void Add(const FaderObjectsRec& other);
};

class GuiFader_v2 final : public Component {
public:
    using Callback = std::function<void()>;

    WindowOpions winOptions;
    Ref<RectTransform> backGround;  // the full-screen dimmer
    Ref<RectTransform> guiPanel;    // the window body
    Ref<RectTransform> guiMask;     // optional
    Event<> completeCallback_in;
    Event<> completeCallback_out;

    void FadeIn(float tweenDelay, Callback completeCallBack);
    void FadeOut(float tweenDelay, Callback completeCallBack);

    void AlphaFadeIn(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack);
    void AlphaFadeOut(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack);
    void MoveIn(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack);
    void MoveOut(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack);
    void ScaleIn(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack);
    void ScaleOut(float tweenDelay, float tweenTime, EaseAnim ease, Callback completeCallBack);
    // Records the elements (once) and restores their authored opacity.
    void SetInitState();

    // Where the body goes for a Position, measured on the window's own rectangle.
    Vector3 PanelTarget(Position where, Vector3 custom);

    bool initialised = false;
    FaderObjectsRec fObjectR;
    Vector3 startPosition{};

protected:
    void OnDestroy() override;

private:
    void EnsureInitialised();
    void ShowParts(bool show);
    void FinishIn(const Callback& done);
    void FinishOut(const Callback& done);
    // Applies scale factor k (0 collapsed .. 1 full) of the given type to the body.
    void ApplyScale(ScaleType type, Vector3 from, Vector3 to, float k);

    Vector3 fullScale_{1.0f, 1.0f, 1.0f};
    Vector3 scaleCentre_{};
    Vector2 fullSize_{};
};

}  // namespace qv
