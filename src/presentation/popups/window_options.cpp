/*
 * Turns a Position into a point, for the edge cases by taking the middle of an edge and moving the
 * body half its size out of or into the rectangle.
 */
#include "presentation/popups/window_options.h"

namespace qv {

Vector3 PlaceInRect(Position where, float left, float right, float bottom, float top, Vector2 bodySize,
                    Vector3 current, Vector3 custom) {
    const float midX = (left + right) * 0.5f, midY = (bottom + top) * 0.5f;
    const float hw = bodySize.x * 0.5f, hh = bodySize.y * 0.5f;
    // Depth comes from current even for CustomPosition, whose own z is ignored.
    const float z = current.z;
    switch (where) {
        // With left at 0 and a body 40 wide, x becomes -20 here and 20 for LeftMiddleIn.
        case Position::LeftMiddleOut:
            return {left - hw, midY, z};
        case Position::RightMiddleOut:
            return {right + hw, midY, z};
        case Position::MiddleBottomOut:
            return {midX, bottom - hh, z};
        case Position::MiddleTopOut:
            return {midX, top + hh, z};
        case Position::LeftMiddleIn:
            return {left + hw, midY, z};
        case Position::RightMiddleIn:
            return {right - hw, midY, z};
        case Position::MiddleBottomIn:
            return {midX, bottom + hh, z};
        case Position::MiddleTopIn:
            return {midX, top - hh, z};
        case Position::CustomPosition:
            return {custom.x, custom.y, z};
        case Position::AsIs:
            return current;
        case Position::Center:
            return {midX, midY, z};
    }
    // Reached only by a value that is no enumerator, such as a cast integer.
    return current;
}

}  // namespace qv
