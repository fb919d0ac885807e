/*
 * Builds each car listed at the end with its looks on and compares what is drawn with what is
 * simulated: the tyres against the poses of their wheel colliders, and the body mesh against the
 * sizes in the car's data. The fixture lays a flat floor, loads the data file named by the test
 * parameter, builds a template, dresses it and places a copy. Dressing comes before the copy is
 * made, so that the copy carries the visible parts.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "content/kit-race/KitCarLooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/CarBuilder.h"
#include "platform/kit/CarController.h"
#include "platform/kit/CarData.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kCars = RACING_SOURCE_DIR "/assets/cars/";

class CarLooks : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    auto ground = std::make_shared<physics::CollisionMesh>();
    ground->vertices = {{-500, 0, -500}, {-500, 0, 500}, {500, 0, 500}, {500, 0, -500}};
    // Both triangles are wound to face up: for the first, the edges (0, 0, 1000) and (1000, 0,
    // 1000) have a cross product along +y.
    ground->indices = {0, 1, 2, 0, 2, 3};
    engine::SceneObject& floor = engine.createObject("Ground");
    floor.setLayer(kit::KitLayers::road);
    floor.addComponent<physics::MeshCollider>().sharedMesh = ground;
    carData = kit::loadCarData(kCars + GetParam() + ".json");
    engine::SceneObject& carTemplate = kit::buildCarTemplate(engine, carData);
    kitrace::dressCar(engine, carTemplate, carData);
    // The copy starts 0.3 above the floor and unrotated (glm::quat takes w first), so it has to
    // drop and settle before its poses mean much.
    car = engine.instantiate(carTemplate, {0.0f, 0.3f, 0.0f}, glm::quat(1, 0, 0, 0)).getComponent<kit::CarController>();
  }
  void run(float seconds, float steer, float pedal) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      car->updateControls(steer, pedal, false);
      engine.step(kFrame);
    }
  }

  // Declared before the physics world, which is constructed from it; members are destroyed in
  // reverse order, so the engine goes last.
  engine::Engine engine{engine::EngineOptions{1, {}, "test", false}};
  physics::PhysicsWorld physics{engine};
  kit::CarData carData;
  kit::CarController* car = nullptr;
};

TEST_P(CarLooks, TyresAreDrawnAtTheirWheelsPosesWhileTheCarSteersAndRolls) {
  run(1.0f, 0.0f, 0.0f);  // settle on the springs
  run(2.0f, 1.0f, 0.6f);  // a turn: the front wheels steer, every wheel rolls
  ASSERT_EQ(car->wheels.size(), 4u);
  for (const kit::CarWheel& wheel : car->wheels) {
    // The null check turns a wheel without a model into a failed assertion instead of a crash.
    const engine::Transform* tyre = wheel.model.get() != nullptr ? wheel.model->find("Tyre") : nullptr;
    ASSERT_NE(tyre, nullptr);
    ASSERT_NE(tyre->sceneObject().getComponent<engine::MeshRenderer>(), nullptr);
    glm::vec3 position;
    glm::quat rotation;
    wheel.collider->getWorldPose(position, rotation);
    EXPECT_LT(glm::distance(tyre->position(), position), 1e-3f) << tyre->parent()->parent()->sceneObject().name();
    // The tyre's axle (its local x) is the pose's.
    EXPECT_GT(glm::dot(tyre->right(), rotation * glm::vec3(1, 0, 0)), 0.9999f);
  }
  EXPECT_GT(car->speedKmh(), 5.0f) << "the car did not drive, so the poses were not tried";
}

TEST_P(CarLooks, TheWheelsShowBesideTheBodysNoseAndTail) {
  // Where a tyre stands, the body is cut narrower than its inner face.
  const engine::SceneObject* body = car->transform().find("Body") != nullptr ? &car->transform().find("Body")->sceneObject() : nullptr;
  ASSERT_NE(body, nullptr);
  // The mesh is made afresh from the car's data; the Body object on the car is only checked for
  // being there.
  const engine::MeshPtr mesh = kitrace::bodyMesh(carData);
  for (const glm::vec3& v : mesh->vertices()) {
    for (const float wheelZ : {carData.wheelFrontZ, carData.wheelRearZ}) {
      // Only corners near a wheel along the car's length are held to the narrow limit. With a
      // radius of 0.4, that is less than 0.36 to either side of the axle.
      if (std::abs(v.z - wheelZ) < 0.9f * carData.wheelRadius) {
        EXPECT_LT(std::abs(v.x), carData.wheelHalfTrack - 0.1f) << "body corner over a wheel at z=" << v.z;
      }
    }
    EXPECT_LE(std::abs(v.x), 0.5f * carData.bodySize.x + 1e-4f);
    EXPECT_LE(std::abs(v.z), 0.5f * carData.bodySize.z + 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedCars, CarLooks, ::testing::Values("sparrow", "viper-r", "falcon-gt", "badger-4x4"),
                         [](const auto& param) {
                           std::string name = param.param;
                           // GoogleTest does not accept hyphens in parameter names, so "viper-r"
                           // becomes "viperr".
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
