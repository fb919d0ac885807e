#pragma once
// How pickups and hazards recognise a car: by the tag of its collider, or by the name of the
// object its colliders sit under (a child of the car's root).
namespace arcade {

inline constexpr const char* carColliderTag = "Collider";
inline constexpr const char* carCollidersName = "Colliders";

}  // namespace arcade
