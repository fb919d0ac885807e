#pragma once
// Turns a car's data into a car template: a root on the cars' layer with a rigid body, a box
// collider for the body, the car controller, and four wheel objects ("Wheel FL", "Wheel FR",
// "Wheel RL", "Wheel RR") each with a wheel collider and a child "Model" that follows the wheel's
// pose. The body's box object is "Body" (renderers and painters go there).
#include "platform/kit/CarData.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace kit {

engine::SceneObject& buildCarTemplate(engine::Engine& engine, const CarData& data);

}  // namespace kit
