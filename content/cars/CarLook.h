#pragma once
// Draws a car's look (a garage car's, or a kit car's) on its template: under "Look" one object per
// finish ("Paint", with the car's painter, "Glass", "Trim", ...), every part of that finish in one
// mesh; tyres and hubs on the wheels' models, which the car controller turns and steers. The ghost
// look is drawn from the same parts.
#include <vector>

#include "platform/engine/media/Mesh.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace kit {
struct CarData;
}

namespace garagecars {

struct CarLook;
struct GarageCarData;

struct DrawnCar {
  engine::MeshPtr ghostMesh;                 // every part in one mesh, in the root's space
  std::vector<engine::SceneObject*> parts;  // what ghost mode hides: "Look" and the wheels' models
};

DrawnCar drawCar(engine::Engine& engine, engine::SceneObject& root, const GarageCarData& data);
// The wheels' sizes and places are the car's.
DrawnCar drawCar(engine::Engine& engine, engine::SceneObject& root, const kit::CarData& car, const CarLook& look);

}  // namespace garagecars
