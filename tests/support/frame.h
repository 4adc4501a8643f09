#pragma once
// The steps tests drive a runtime with.

namespace qv::test {

// One frame at the game's 35 frames a second.
inline constexpr float kFrame = 1.0f / 35.0f;
// A frame as long as the physics step (PhysicsSettings2D::fixedTimeStep): one step a frame.
inline constexpr float kPhysicsFrame = 1.0f / 60.0f;

}  // namespace qv::test
