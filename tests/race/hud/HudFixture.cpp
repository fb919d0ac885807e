/*
 * Builds the engine, physics world and race that the heads-up display tests run on, and moves them
 * forward in fixed steps of 1/60 second. Time passes here only through the stepping helpers, so a
 * test first builds its ground and car, then steps, then reads the result. The kit settings are
 * loaded before each test, and the time scale goes back to 1 after it, because a pause test may
 * leave the clock stopped.
 */
#include "HudFixture.h"

#include "platform/engine/Input.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/CarBuilder.h"
#include "platform/kit/CarData.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/KitSettings.h"
#include "platform/physics/MeshCollider.h"

namespace hudtest {
namespace {

// The braking ground (gravel) is the kit's braking-ground layer.
const std::string settingsJson = R"({
  "Regimes": [{"Name": "Race", "SceneName": "RaceRegime"}],
  "GameSettings": {"MainMenuSceneName": "Menu", "DefaultRegime": "Race", "RaceRegime": "Race",
                   "DriftRegime": "Race"},
  "LayerSettings": {"BrakingGroundMask": )" + std::to_string(kit::KitLayers::brakingGroundMask()) + R"(},
  "SoundSettings": {"GroundSlipClip": "slip_ground", "AsphaltSlipClip": "slip_asphalt"}})";

}  // namespace

void HudFixture::SetUp() { kit::KitSettings::loadText(settingsJson); }

void HudFixture::TearDown() { engine_->time().setTimeScale(1.0f); }

// The world goes first because it was built on the engine. References to objects of the old engine
// must not be used after this call.
void HudFixture::freshEngine() {
  world_.reset();
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>(options());
  world_ = std::make_unique<physics::PhysicsWorld>(*engine_);
}

void HudFixture::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->step(frame);
}

// Adding 0.5 before the cast rounds to the nearest frame: 0.5 s gives 30.5, cut to 30 frames.
void HudFixture::run(float realSeconds) { frames(static_cast<int>(realSeconds / frame + 0.5f)); }

void HudFixture::tapKey(const char* key) {
  engine_->input().setKey(key, true);
  engine_->step(frame);
  engine_->input().setKey(key, false);
  engine_->step(frame);
}

engine::SceneObject& HudFixture::ground(int layer, const std::string& tag) {
  constexpr float half = 500.0f;
  auto mesh = std::make_shared<physics::CollisionMesh>();
  mesh->vertices = {{-half, 0.0f, -half}, {half, 0.0f, -half}, {half, 0.0f, half}, {-half, 0.0f, half}};
  // This winding makes both triangle normals point up, towards the car.
  mesh->indices = {0, 3, 2, 0, 2, 1};
  engine::SceneObject& object = engine_->createObject("Ground");
  object.setLayer(layer);
  object.setTag(tag);
  object.addComponent<physics::MeshCollider>().sharedMesh = mesh;
  return object;
}

kit::CarController& HudFixture::playerCar(glm::vec3 position, const std::function<void(engine::SceneObject&)>& fit) {
  engine::SceneObject& shape =
      kit::buildCarTemplate(*engine_, kit::loadCarData(kit::assetFolder() / "cars" / "falcon-gt.json"));
  if (fit) fit(shape);
  auto& car = *engine_->instantiate(shape, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)).getComponent<kit::CarController>();
  // A later call replaces both the player and the list, so a test with several cars must fill
  // race_.cars itself.
  race_.player = car;
  race_.cars = {car};
  return car;
}

void HudFixture::driveTo(kit::CarController& car, float kmh) {
  // The limit of 1800 frames, 30 s, ends the loop for a car that never gets there; no failure is
  // raised then.
  for (int i = 0; i < 60 * 30 && car.speedKmh() < kmh; ++i) {
    car.updateControls(0.0f, 1.0f, false);
    frames(1);
  }
}

}  // namespace hudtest
