#pragma once
// A garage car shown on the garage's stand: a copy of its race template, named like the car so the
// garage's buttons and extras find it, that the player's keys cannot drive. Its extras' holders are
// shown so that every variant the garage switches on is seen; the gun stays hidden until fitted.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace garagecars {

// nullptr (with an error line) when no template of that name is registered.
engine::SceneObject* placeShowroomCar(engine::Engine& engine, const std::string& name, glm::vec3 position,
                                      glm::quat rotation);

}  // namespace garagecars
