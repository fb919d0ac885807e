#include "content/kit-race/KitCarTemplates.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/CarBuilder.h"
#include "platform/kit/CarSpec.h"
#include "platform/kit/DataError.h"
#include "platform/kit/TemplateLibrary.h"
#include "race/SetColorForMaskMaterial.h"

namespace kitrace {
namespace {

// Every car's body shares one paint material; each painter lays its colour over it.
engine::MaterialPtr paintMaterial() {
  static const engine::MaterialPtr material = [] {
    auto paint = std::make_shared<engine::Material>("CarPaint", "MaskedPaint");
    paint->setColor("_Color", engine::colors::white);
    paint->setFloat("_Smoothness", 0.5f);
    return paint;
  }();
  return material;
}

engine::SceneObject& buildPaintedCar(engine::Engine& engine, const kit::CarSpec& rule) {
  engine::SceneObject& root = kit::buildCarTemplate(engine, rule);
  if (engine::Transform* body = root.transform().find("Body")) {
    engine::SceneObject& shell = body->sceneObject();
    shell.addComponent<engine::MeshFilter>().setSharedMesh(engine::meshes::box(rule.bodySize));
    shell.addComponent<engine::MeshRenderer>().setSharedMaterial(paintMaterial());
    shell.addComponent<race::SetColorForMaskMaterial>();
  }
  return root;
}

}  // namespace

std::vector<std::string> registerKitCarTemplates(const std::filesystem::path& carsDir) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(carsDir, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error) throw kit::DataError(carsDir.string() + ": " + error.message());
  std::sort(files.begin(), files.end());
  std::vector<std::string> names;
  for (const auto& file : files) {
    const kit::CarSpec rule = kit::loadCarSpec(file);
    kit::TemplateLibrary::add(rule.name, [rule](engine::Engine& engine) -> engine::SceneObject& {
      return buildPaintedCar(engine, rule);
    });
    names.push_back(rule.name);
  }
  return names;
}

}  // namespace kitrace
