#pragma once
// The shots the garage cars fire, as templates of the kit's template library: a bullet, and a
// missile that leaves an explosion where it first strikes.
namespace garagecars {

inline constexpr const char* bulletTemplate = "CarBullet";
inline constexpr const char* missileTemplate = "CarMissile";
inline constexpr const char* explosionTemplate = "MissileExplosion";

// Registers the three (each built on first use).
void registerMunitionTemplates();

}  // namespace garagecars
