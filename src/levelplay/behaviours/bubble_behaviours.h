#pragma once
// Registers the special behaviours and effect templates with the Creator, by the names the catalog
// uses: the bubble behaviours "absorbs" and "explosive", and the effects "effect_blast" (a blast
// that collects the bubbles around it), "effect_skull", "effect_fish" and "effect_rum". Call once
// when a level scene is set up, after any ClearRegistrations.

namespace qv {

inline constexpr const char* kAbsorbsBehaviourName = "absorbs";
inline constexpr const char* kExplosiveBehaviourName = "explosive";
inline constexpr const char* kBlastEffectName = "effect_blast";
inline constexpr const char* kSkullEffectName = "effect_skull";
inline constexpr const char* kFishEffectName = "effect_fish";
inline constexpr const char* kRumEffectName = "effect_rum";
// The scene element the bottles fly to: the launcher.
inline constexpr const char* kRumFlyTargetName = "BubblesShooter";

void RegisterSpecialBubbles();

}  // namespace qv
