#pragma once
// A screen-space surface for user-interface elements, drawn over the world. Its object is placed and
// scaled so that the world space of its elements is screen pixels; its own rectangle covers the
// screen and measures the design size in canvas units when the screen is scaled to fit.
// Canvases draw in sortingOrder (higher on top), equal orders in the order they were made; inside
// a canvas, later elements in the hierarchy draw over earlier ones.

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;
class RectTransform;
class Runtime;

enum class CanvasScaleMode {
    // One canvas unit is scaleFactor screen pixels.
    ConstantPixelSize,
    // Canvas units follow the reference resolution: the screen's width and height are matched in
    // the share matchWidthOrHeight (0 width, 1 height), on a logarithmic scale.
    ScaleWithScreenSize,
};

class Canvas final : public Component {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{540.0f, 960.0f};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f;  // ConstantPixelSize only
    // The camera the canvas belongs to. Canvases draw in screen space either way; the camera is
    // for code that converts between the canvas and the world.
    Ref<class Camera> worldCamera;

    // Screen pixels per canvas unit right now.
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 Size() const;
    // Not inside another canvas: it draws and takes the pointer on its own.
    bool IsRootCanvas() const;
    // Lays out every active element below this canvas (the drawers and the event system call it
    // once a frame; single elements lay themselves out when asked for their rectangle).
    void RefreshLayout();
    // Order of making among canvases, the tie-break of equal sorting orders.
    std::uint64_t Serial() const { return serial_; }

    // Active root canvases of the runtime from back to front, into a kept vector.
    static void RootCanvasesBackToFront(Runtime& rt, std::vector<Canvas*>& out);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class RectTransform;
    void PlaceRoot(RectTransform& rt);
    static void LayOut(GameObject& go, RectTransform* parent);

    // Tells canvases made in one frame apart in the drawing order (a counter, not game state).
    static inline std::uint64_t nextSerial_ = 0;
    std::uint64_t serial_ = ++nextSerial_;
};

}  // namespace qv
