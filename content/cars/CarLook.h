#pragma once
// What a garage car looks like: its painted body and the wheels' tyres and hubs, drawn on the car
// template; the ghost look is drawn from the same shape.
#include <vector>

#include "platform/engine/media/Mesh.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace garagecars {

struct GarageCarData;

struct DrawnCar {
  engine::MeshPtr ghostMesh;                 // the body's shape, in the root's space
  std::vector<engine::SceneObject*> parts;  // what ghost mode hides: the body and the wheels
};

DrawnCar drawCar(engine::Engine& engine, engine::SceneObject& root, const GarageCarData& data);

}  // namespace garagecars
