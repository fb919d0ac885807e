#pragma once
// How the scenery vehicles look: a painted body and cabin on four tyres, the police car with its
// light bar. The wheels are children of the vehicle named "fl_wheel", "fr_wheel", "bl_wheel" and
// "br_wheel", each turning by its roll behaviour (the police car's about its z axis, the others'
// about their x axis), so a wheel's own axis is the axle.
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace cityrace::arcadeparts {

enum class TrafficLook { Police, Taxi, Sedan };

struct TrafficSize {
  static constexpr float width = 1.8f;
  static constexpr float length = 4.4f;
  static constexpr float height = 1.5f;
  static constexpr float wheelRadius = 0.35f;
  static constexpr float wheelBase = 2.7f;
};

// The vehicle's root, facing +z, standing on its origin. `rollingWheels`: the wheels carry their
// roll behaviour (a path-animated vehicle); the self-driving car's wheels follow its colliders.
engine::SceneObject& buildTrafficVehicle(engine::Engine& engine, engine::Transform* parent, const std::string& name,
                                         TrafficLook look, bool rollingWheels);

// Where the wheel of that name sits on the vehicle (the four names above, in that order).
glm::vec3 wheelMount(int index);
const char* wheelName(int index);

}  // namespace cityrace::arcadeparts
