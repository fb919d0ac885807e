#pragma once
// Tags and scene object names that several behaviours test or find by name.
namespace foundation {

namespace tags {
inline constexpr const char* Collider = "Collider";   // the trigger collider on a car's root
inline constexpr const char* Player = "Player";       // the player's car
inline constexpr const char* Ground = "Ground";
inline constexpr const char* BridgeOpen = "BridgeOpen";
inline constexpr const char* TrafficVehicle = "Traffic vehicle";
}  // namespace tags

namespace objectNames {
inline constexpr const char* LapCollider = "LapCollider";
inline constexpr const char* Canvas = "Canvas";
inline constexpr const char* DriftStatisticsCanvas = "DriftStatisticsCanvas";
inline constexpr const char* PowerReel = "PowerReel";
inline constexpr const char* Controller = "Controller";
inline constexpr const char* LapCountText = "LapCountText";
inline constexpr const char* Colliders = "Colliders";  // a car's child
}  // namespace objectNames

}  // namespace foundation
