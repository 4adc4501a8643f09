#pragma once
// Moving the launcher's balls: along the swap and refill arcs, along the aimed flight path, and
// growing or shrinking between the two slot sizes.

#include <functional>
#include <vector>

#include "platform/math.h"
#include "toolkit/tween/ease_anim.h"

namespace qv {

class GameObject;
class PolyLine;

namespace LauncherMotion {

// Animates 0 -> path length over time seconds (after delay) on gObject, placing it on the path
// while it exists; updateAction, when given, hears the fraction travelled.
void MoveAlongPath(GameObject* gObject, const PolyLine& path, float time, float delay, EaseAnim easeAnim,
                   std::function<void(float)> updateAction, std::function<void()> completeCallBack);

// Local scale between two scales at t (clamped to 0..1) in x and y; nothing for a gone object.
void LerpScale(GameObject* tr, Vector3 startScale, Vector3 endScale, float t);

// The point at distance dist along a line of legs whose cumulative end lengths are `lengths`;
// past every length (only the first lastPointPosition legs count), linePoints[lastPointPosition].
Vector2 GetMultiLinePosition(float dist, const std::vector<Vector2>& linePoints,
                             const std::vector<float>& lengths, int lastPointPosition);

}  // namespace LauncherMotion
}  // namespace qv
