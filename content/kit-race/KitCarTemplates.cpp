/*
 * Reads the car files while registering and stores one build function per car; the car's objects
 * come into being when the library calls that function. The build starts from the kit's own car,
 * gives its "Body" child a mesh, the shared paint and the colour mask, then adds the glasshouse
 * and the wheels' drawn parts.
 */
#include "content/kit-race/KitCarTemplates.h"

#include <memory>

#include "content/kit-race/DataFiles.h"
#include "content/kit-race/KitCarLooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/CarBuilder.h"
#include "platform/kit/CarData.h"
#include "platform/kit/TemplateLibrary.h"
#include "race/SetColorForMaskMaterial.h"

namespace kitrace {
namespace {

// Every car's body shares one paint material; each painter lays its colour over it.
engine::MaterialPtr paintMaterial() {
  // Made on the first call and handed out again afterwards, so a change to this material itself
  // would show on the cars that share it.
  static const engine::MaterialPtr material = [] {
    auto paint = std::make_shared<engine::Material>("CarPaint", "MaskedPaint");
    paint->setColor("_Color", engine::colors::white);
    paint->setFloat("_Smoothness", 0.5f);
    return paint;
  }();
  return material;
}

engine::SceneObject& buildPaintedCar(engine::Engine& engine, const kit::CarData& car) {
  engine::SceneObject& root = kit::buildCarTemplate(engine, car);
  // A car without a "Body" child gets no painted shell, yet is still dressed and returned.
  if (engine::Transform* body = root.transform().find("Body")) {
    engine::SceneObject& shell = body->sceneObject();
    shell.addComponent<engine::MeshFilter>().setSharedMesh(bodyMesh(car));
    shell.addComponent<engine::MeshRenderer>().setSharedMaterial(paintMaterial());
    shell.addComponent<race::SetColorForMaskMaterial>();
  }
  dressCar(engine, root, car);
  return root;
}

}  // namespace

std::vector<std::string> registerKitCarTemplates(const std::filesystem::path& carsDir) {
  std::vector<std::string> names;
  for (const auto& file : jsonFiles(carsDir)) {
    const kit::CarData car = kit::loadCarData(file);
    // The function holds its own copy of the car data, because it runs after this loop's variable
    // is gone.
    kit::TemplateLibrary::add(car.name, [car](engine::Engine& engine) -> engine::SceneObject& {
      return buildPaintedCar(engine, car);
    });
    names.push_back(car.name);
  }
  return names;
}

}  // namespace kitrace
