/*
 * Turns a car's list of look parts into objects on its template. Parts are sorted into one mesh
 * batch per finish and, at the same time, all gathered into a ghost batch, so the ghost has the
 * same body shape as the car. The wheels are dressed last, on models that must already hang under
 * the root. The result carries the ghost mesh and the objects to hide while it is shown.
 */
#include "content/cars/CarLook.h"

#include <map>
#include <string>

#include "content/cars/GarageCarData.h"
#include "content/cars/CarWheels.h"
#include "platform/engine/Engine.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/KitLayers.h"

namespace garagecars {
namespace {

// A tyre width of 0.2 gives a single rear wheel 0.3 wide.
constexpr float singleRearWidthFactor = 1.5f;

// These names are looked up elsewhere: addDents finds the painted body as "Look/Paint".
const char* objectNameOf(Finish finish) {
  switch (finish) {
    case Finish::Paint: return "Paint";
    case Finish::Glass: return "Glass";
    case Finish::Trim: return "Trim";
    case Finish::Steel: return "Steel";
    case Finish::Chrome: return "Chrome";
    case Finish::Lamp: return "Lamps";
    case Finish::TailLamp: return "TailLamps";
    case Finish::Rubber: return "Rubber";
  }
  return "Trim";
}

// Blocks and cylinders are symmetric across their own x: a mirrored part is the part moved across.
void addPart(kit::MeshBatch& batch, const LookPart& part, float side) {
  if (const auto* block = std::get_if<Block>(&part.shape)) {
    Block placed = *block;
    placed.center.x *= side;
    addBlock(batch, placed);
  } else {
    // The alternative to a block must be a cylinder; std::get throws for any other shape. Working
    // on a copy leaves the part unchanged for its other side: x = 0.6 becomes -0.6.
    Cylinder placed = std::get<Cylinder>(part.shape);
    placed.center.x *= side;
    addCylinder(batch, placed);
  }
}

void dressWheels(engine::Engine& engine, engine::SceneObject& root, const kit::CarData& car, const CarLook& carLook,
                 DrawnCar& drawn) {
  const auto dress = [&](const char* path, float width, glm::vec3 offset) {
    engine::Transform* model = root.transform().find(path);
    // A root without this wheel is passed over quietly, and nothing is added to drawn.parts for
    // it.
    if (model == nullptr) return;
    dressWheel(engine, *model, car.wheelRadius, width, offset);
    drawn.parts.push_back(&model->sceneObject());
  };
  const float width = carLook.tyreWidth;
  dress("Wheel FL/Model", width, {});
  dress("Wheel FR/Model", width, {});
  if (carLook.singleRearWheel) {
    // On the left wheel's model, moved along its axle to the car's middle.
    dress("Wheel RL/Model", singleRearWidthFactor * width, {car.wheelHalfTrack, 0.0f, 0.0f});
    // The right rear model stays bare and is not listed among the parts.
    return;
  }
  dress("Wheel RL/Model", width, {});
  dress("Wheel RR/Model", width, {});
}

}  // namespace

DrawnCar drawCar(engine::Engine& engine, engine::SceneObject& root, const GarageCarData& data) {
  return drawCar(engine, root, data.car, data.look);
}

DrawnCar drawCar(engine::Engine& engine, engine::SceneObject& root, const kit::CarData& car, const CarLook& carLook) {
  DrawnCar drawn;
  engine::SceneObject& look = engine.createObject("Look", &root.transform());
  look.setLayer(kit::KitLayers::cars);
  // The map is ordered by the enum, so the paint object is made first, and a finish without parts
  // gets no object at all.
  std::map<Finish, kit::MeshBatch> byFinish;
  kit::MeshBatch ghost;
  for (const LookPart& part : carLook.parts) {
    for (const float side : {1.0f, -1.0f}) {
      // An unmirrored part is added once, as given. A mirrored one is added twice, so one centred
      // on x = 0 would lie on itself.
      if (side < 0.0f && !part.mirror) continue;
      addPart(byFinish[part.finish], part, side);
      addPart(ghost, part, side);
    }
  }
  for (const auto& [finish, batch] : byFinish) {
    const std::string name = objectNameOf(finish);
    if (finish == Finish::Paint) {
      engine::SceneObject& paint = engine.createObject(name, &look.transform());
      showPainted(paint, batch.build(name));
    } else {
      kit::meshChild(engine, look.transform(), name, batch.build(name), materialOf(finish));
    }
  }
  drawn.ghostMesh = ghost.build("Ghost");
  drawn.parts.push_back(&look);
  dressWheels(engine, root, car, carLook, drawn);
  return drawn;
}

}  // namespace garagecars
