#pragma once
// An engine with its physics world and the six garage car templates registered from the shipped
// data, driven in frames of 1/60 s.
#include <algorithm>
#include <cctype>
#include <string>

#include "content/cars/GarageCarData.h"
#include "content/cars/GarageCars.h"
#include "platform/engine/Engine.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace garagecarstest {

inline constexpr float kFrame = 1.0f / 60.0f;

// A car's data file, read again as the registration read it.
inline garagecars::GarageCarData dataOf(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return garagecars::loadGarageCarData(kit::assetFolder() / "garage-cars" / (name + ".json"));
}

struct World {
  explicit World(unsigned seed = 1) : engine(engine::EngineOptions{seed, {}, "test", false}) {
    garagecars::registerGarageCarTemplates(kit::assetFolder() / "garage-cars");
  }

  void run(float seconds) {
    for (int i = 0, frames = static_cast<int>(seconds / kFrame + 0.5f); i < frames; ++i) engine.step(kFrame);
  }

  engine::SceneObject& carTemplate(const std::string& name) { return *kit::TemplateLibrary::find(name); }

  engine::Engine engine;
  physics::PhysicsWorld physics{engine};
};

// A flat road 6 km square round the origin.
inline void addFlatRoad(World& world) {
  constexpr float half = 3000.0f;
  auto mesh = std::make_shared<physics::CollisionMesh>();
  mesh->vertices = {{-half, 0.0f, -half}, {half, 0.0f, -half}, {half, 0.0f, half}, {-half, 0.0f, half}};
  mesh->indices = {0, 3, 2, 0, 2, 1};
  engine::SceneObject& road = world.engine.createObject("Road");
  road.setLayer(kit::KitLayers::road);
  road.addComponent<physics::MeshCollider>().sharedMesh = mesh;
}

}  // namespace garagecarstest
