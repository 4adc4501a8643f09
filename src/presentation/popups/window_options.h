#pragma once
// How a window comes in and goes out: the kind of animation each way, its timing and easing, and
// where the window body is placed when the window is made.

#include "platform/math.h"
#include "toolkit/tween/ease_anim.h"

namespace qv {

enum class WinAnimType : int { AlphaFade = 0, Move = 1, Scale = 2 };

enum class Position : int {
    LeftMiddleOut = 0,
    RightMiddleOut = 1,
    MiddleBottomOut = 2,
    MiddleTopOut = 3,
    LeftMiddleIn = 4,
    RightMiddleIn = 5,
    MiddleBottomIn = 6,
    MiddleTopIn = 7,
    CustomPosition = 8,
    AsIs = 9,
    Center = 10,
};

enum class ScaleType : int {
    CenterXY = 0,
    CenterX = 1,
    CenterY = 2,
    Top = 3,
    Bottom = 4,
    Left = 5,
    Right = 6
};

struct MoveAnim {
    Position toPosition = Position::AsIs;
    float time = 0.2f;
    Vector3 customPosition{};
    bool useMask = false;
};

struct ScaleAnim {
    ScaleType scaleType = ScaleType::CenterXY;
    float time = 0.2f;
};

struct FadeAnim {
    float time = 0.2f;
};

struct WindowOpions {
    WinAnimType inAnim = WinAnimType::AlphaFade;
    WinAnimType outAnim = WinAnimType::AlphaFade;
    MoveAnim inMoveAnim;
    MoveAnim outMoveAnim;
    ScaleAnim inScaleAnim;
    ScaleAnim outScaleAnim;
    FadeAnim inFadeAnim;
    FadeAnim outFadeAnim;
    Position instantiatePosition = Position::LeftMiddleOut;
    Vector2 position{};
    EaseAnim inEase = EaseAnim::EaseLinear;
    EaseAnim outEase = EaseAnim::EaseLinear;

    WindowOpions() = default;
    WindowOpions(MoveAnim in, MoveAnim out)
        : inAnim(WinAnimType::Move), outAnim(WinAnimType::Move), inMoveAnim(in), outMoveAnim(out) {}
    WindowOpions(ScaleAnim in, ScaleAnim out)
        : inAnim(WinAnimType::Scale), outAnim(WinAnimType::Scale), inScaleAnim(in), outScaleAnim(out) {}
    WindowOpions(FadeAnim in, FadeAnim out) : inFadeAnim(in), outFadeAnim(out) {}
};

// The world point where a body of size (w, h) sits at `where` inside the corners of a rectangle
// (left, right, bottom, top); current is returned for AsIs and custom for CustomPosition.
Vector3 PlaceInRect(Position where, float left, float right, float bottom, float top, Vector2 bodySize,
                    Vector3 current, Vector3 custom);

}  // namespace qv
