#pragma once
// An engine with its physics world, the shipped cars and tracks, and helpers that drive it in
// frames of 1/60 s.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/kit/CarBuilder.h"
#include "platform/kit/CarController.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/TrackData.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace kittest {

inline constexpr float kFrame = 1.0f / 60.0f;
inline const std::string kAssets = RACING_SOURCE_DIR "/assets";

struct World {
  explicit World(unsigned seed = 1) : engine(engine::EngineOptions{seed, {}, "test", false}) {}

  engine::Engine engine;
  physics::PhysicsWorld physics{engine};

  void run(float seconds) {
    for (int i = 0, frames = static_cast<int>(seconds / kFrame + 0.5f); i < frames; ++i) engine.step(kFrame);
  }

  // A flat square of ground around the origin on the given layer.
  engine::SceneObject& ground(int layer = kit::KitLayers::road, float half = 1000.0f) {
    auto mesh = std::make_shared<physics::CollisionMesh>();
    mesh->vertices = {{-half, 0.0f, -half}, {half, 0.0f, -half}, {half, 0.0f, half}, {-half, 0.0f, half}};
    mesh->indices = {0, 3, 2, 0, 2, 1};
    engine::SceneObject& object = engine.createObject("Ground");
    object.setLayer(layer);
    object.addComponent<physics::MeshCollider>().sharedMesh = mesh;
    return object;
  }

  const engine::SceneObject& carTemplate(const std::string& file = "falcon-gt") {
    return kit::buildCarTemplate(engine, kit::loadCarData(kAssets + "/cars/" + file + ".json"));
  }

  kit::CarController& car(glm::vec3 position = {0.0f, 0.3f, 0.0f}, const std::string& file = "falcon-gt") {
    return *engine.instantiate(carTemplate(file), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
                .getComponent<kit::CarController>();
  }

  // A car settled on its springs on flat road.
  kit::CarController& carOnRoad() {
    ground();
    kit::CarController& settled = car();
    run(1.0f);
    return settled;
  }

  // Holds the controls frame by frame for the time given; afterEachFrame may watch.
  void hold(kit::CarController& target, float steer, float pedal, float seconds,
            const std::function<void(float elapsed)>& afterEachFrame = {}) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      target.updateControls(steer, pedal, false);
      run(kFrame);
      if (afterEachFrame) afterEachFrame(t);
    }
  }

  // Full throttle until the car reaches the speed (km/h) or the time runs out.
  void driveTo(kit::CarController& target, float kmh, float seconds = 30.0f) {
    for (float t = 0.0f; t < seconds && target.speedKmh() < kmh; t += kFrame) hold(target, 0.0f, 1.0f, kFrame);
  }
};

inline kit::TrackData track(const std::string& name) { return kit::loadTrack(kAssets + "/tracks/" + name + ".json"); }

// A template of every shipped car, in file-name order.
inline std::vector<const engine::SceneObject*> carTemplates(engine::Engine& engine) {
  std::vector<const engine::SceneObject*> templates;
  for (const char* file : {"badger-4x4", "falcon-gt", "sparrow", "viper-r"}) {
    templates.push_back(&kit::buildCarTemplate(engine, kit::loadCarData(kAssets + "/cars/" + file + ".json")));
  }
  return templates;
}

}  // namespace kittest
