#pragma once
// The user-interface controls in one include, and how they fit together.
//
// - A Canvas is a root object drawn over the world; its object is placed and scaled so that world
//   space below it is screen pixels (origin bottom-left, y up). A world point shown on the
//   interface is Camera::Main()->WorldToScreenPoint(p), set with SetPosition on an element.
// - Every element has a RectTransform: anchors in its parent, a pivot, anchoredPosition and
//   sizeDelta, in canvas units (the 540 x 960 design size on a fitted screen). Moving or scaling an
//   element's object (tweens) works as for any object; the layout keeps anchors and movement apart.
// - UIImage and UIText draw in hierarchy order (later on top); RectMask clips children.
// - Button, Toggle, Slider (Selectable: interactable, tints) and ScrollRect react to the pointer
//   through the scene's UIEventSystem; UIPointerListener turns any element's taps into events.
// - Any raycast target takes the pointer: a press on it never reaches the touch pad
//   (presentation/ui/UITouchBridge, next to the event system) or the world beneath.
// - Headless runs do everything but the pixels, so tests press controls by screen position:
//   Input::SetPointer(true, element.ScreenRect().Center()), a frame, SetPointer(false, ...), a frame.

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_event_handlers.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_pointer_listener.h"
#include "platform/ui/ui_raycaster.h"
#include "platform/ui/ui_text.h"
