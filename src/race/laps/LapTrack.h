#pragma once
// What the lap behaviours ask of the scene and of the car that entered their trigger.
namespace engine {
class Collider;
class Engine;
class SceneObject;
template <class T>
class Ref;
}  // namespace engine

namespace race::laptrack {

// A car's own trigger collider carries the tag "Collider"; traffic and pickups do not.
bool isRacingCar(const engine::Collider& other);
// The collider sits next to a network view that belongs to the local player. A car without a network
// view is nobody's: it counts as another player's instead of stopping the trigger call.
bool isLocalPlayersCar(const engine::Collider& other);
// The "Singleplayer" preference reads "Level".
bool isSinglePlayer(engine::Engine& engine);

// Child `index` of the active scene object of that name, or nullptr.
engine::SceneObject* childOf(engine::Engine& engine, const char* name, int index);

}  // namespace race::laptrack
