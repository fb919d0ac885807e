/*
 * Loads the real kit cars from the assets and checks their looks: the parts they are built of, the
 * paint colour, and drawn wheels that follow the simulated ones. KitCarWorld supplies the engine,
 * physics, a flat road and the registered templates, and place() makes a car from one of them. The
 * model tests run once per car name with a fresh world each time; the others compare the cars with
 * each other or register a car that lacks its look file. Wheel angles are read back from the drawn
 * transforms by anglesOf, independently of the code that sets them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/kit-race/KitCarTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DataError.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"
#include "race/SetColorForMaskMaterial.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::filesystem::path kCars = RACING_SOURCE_DIR "/assets/cars";
// These must match the template names, since place() looks them up by them.
const std::vector<std::string> kCarNames{"Badger 4x4", "Falcon GT", "Sparrow", "Viper R"};

constexpr float degrees(float radians) { return radians * 180.0f / 3.14159265f; }

// The wheel's drawn tyre in the car's own axes: how far it is steered (degrees, positive to the
// right, as the wheel's steer angle) and how far rolled about its axle (degrees, positive as the
// top goes forwards).
struct TyreAngles {
  float steer;
  float roll;
};

// Works in the car's axes, so the car's own heading drops out. Rolling leaves the axle where it
// is, so the axle alone gives the steer: turned by 30 degrees it points to (0.87, 0, -0.5), and
// atan2(0.5, 0.87) is 30 again. The steer is then undone before the spoke is read, which leaves
// the spoke in the y-z plane; after a quarter roll it points along +z and gives 90. The roll comes
// back between -180 and 180.
TyreAngles anglesOf(const engine::Transform& tyre, const engine::Transform& car) {
  const glm::quat inCar = glm::inverse(car.rotation()) * tyre.rotation();
  const glm::vec3 axle = inCar * glm::vec3(1, 0, 0);
  const float steer = std::atan2(-axle.z, axle.x);
  const glm::vec3 spoke = glm::angleAxis(-steer, glm::vec3(0, 1, 0)) * inCar * glm::vec3(0, 1, 0);
  return {degrees(steer), degrees(std::atan2(spoke.z, spoke.y))};
}

// Takes the short way round: from 170 to -175 the difference is -345, which becomes 15. This holds
// only while a wheel turns less than half a turn between two readings, which at 60 frames a second
// means below 1800 rpm.
float wrapped(float degreesTurned) { return std::remainder(degreesTurned, 360.0f); }

// The members are initialised before the constructor body runs, although they are declared below
// it, so the engine is ready when the ground is made.
struct KitCarWorld {
  KitCarWorld() {
    auto ground = std::make_shared<physics::CollisionMesh>();
    ground->vertices = {{-500, 0, -500}, {-500, 0, 500}, {500, 0, 500}, {500, 0, -500}};
    // Both triangles are wound so that their normals point up, towards the cars.
    ground->indices = {0, 1, 2, 0, 2, 3};
    engine::SceneObject& floor = engine.createObject("Ground");
    floor.setLayer(kit::KitLayers::road);
    floor.addComponent<physics::MeshCollider>().sharedMesh = ground;
    kitrace::registerKitCarTemplates(kCars);
  }
  kit::CarController& place(const std::string& name) {
    const engine::SceneObject* carTemplate = kit::TemplateLibrary::find(name);
    // A wrong name fails the test with a message instead of a null dereference.
    if (carTemplate == nullptr) throw std::runtime_error("no template " + name);
    return *engine.instantiate(*carTemplate, {0.0f, 0.3f, 0.0f}, glm::quat(1, 0, 0, 0)).getComponent<kit::CarController>();
  }

  // Keep the engine above the physics: the physics world is built from it and has to be destroyed
  // before it.
  engine::Engine engine{engine::EngineOptions{1, {}, "test", false}};
  physics::PhysicsWorld physics{engine};
};

// Gives null both for a missing part and for a part without a renderer, so callers check it before
// using it.
const engine::MeshRenderer* rendererAt(const engine::SceneObject& car, const char* path) {
  const engine::Transform* part = car.transform().find(path);
  return part != nullptr ? part->sceneObject().getComponent<engine::MeshRenderer>() : nullptr;
}

class KitCarModel : public ::testing::TestWithParam<std::string> {
 protected:
  KitCarWorld world;
};

TEST_P(KitCarModel, HasItsBodyCabinLightsAndWheelsAndIsPaintedByItsColourPreset) {
  kit::CarController& car = world.place(GetParam());
  for (const char* part : {"Look/Paint", "Look/Glass", "Look/Trim", "Look/Lamps", "Look/TailLamps"}) {
    const engine::MeshRenderer* renderer = rendererAt(car.sceneObject(), part);
    ASSERT_NE(renderer, nullptr) << part;
    EXPECT_FALSE(renderer->sceneObject().getComponent<engine::MeshFilter>()->sharedMesh()->vertices().empty()) << part;
  }
  for (const kit::CarWheel& wheel : car.wheels) {
    for (const char* part : {"Tyre", "Hub"}) EXPECT_NE(rendererAt(wheel.model->sceneObject(), part), nullptr) << part;
  }
  // The loop above would pass without a word on a car with no wheels; the count rules that out.
  ASSERT_EQ(car.wheels.size(), 4u);

  const kit::CarColorPreset red{{0.8f, 0.1f, 0.1f, 1.0f}, 0.7f};
  car.SetColor(red);
  // The colour is read from the renderer's property block, where SetColor is expected to put it,
  // while the block of the glass has to stay empty.
  const engine::MaterialPropertyBlock& paint = rendererAt(car.sceneObject(), "Look/Paint")->propertyBlock();
  const engine::Color painted = paint.getColor("_Color");
  EXPECT_EQ(glm::vec4(painted.r, painted.g, painted.b, painted.a), red.Color());
  EXPECT_FLOAT_EQ(paint.getFloat("_Smoothness"), 0.7f);
  EXPECT_TRUE(rendererAt(car.sceneObject(), "Look/Glass")->propertyBlock().isEmpty()) << "only the paint takes the colour";
}

// A short drive: a straight run, then full lock to the right. Each frame the drawn front tyres are
// steered as far as their wheels, the rear ones not at all, and every tyre has rolled as far as its
// wheel has spun.
TEST_P(KitCarModel, ItsDrawnWheelsRollWithTheirSpinAndTheFrontOnesSteerWithTheInput) {
  kit::CarController& car = world.place(GetParam());
  for (int i = 0; i < 60; ++i) world.engine.step(kFrame);  // settle on the springs
  std::vector<float> drawnRoll(4, 0.0f);
  std::vector<float> spun(4, 0.0f);
  std::vector<float> lastRoll(4, 0.0f);
  // The tyres may already have rolled while settling, so their present roll is the starting point
  // for the sums below.
  for (std::size_t w = 0; w < 4; ++w) lastRoll[w] = anglesOf(*car.wheels[w].model->find("Tyre"), car.transform()).roll;
  float mostSteer = 0.0f;
  for (int i = 0; i < 150; ++i) {
    car.updateControls(i < 60 ? 0.0f : 1.0f, 0.7f, false);
    world.engine.step(kFrame);
    for (std::size_t w = 0; w < 4; ++w) {
      const kit::CarWheel& wheel = car.wheels[w];
      const TyreAngles drawn = anglesOf(*wheel.model->find("Tyre"), car.transform());
      const bool front = w < 2;
      ASSERT_NEAR(drawn.steer, front ? wheel.collider->steerAngle : 0.0f, 0.3f) << "wheel " << w << " frame " << i;
      // The roll jumps from 180 to -180 once per turn, so it is added up from wrapped steps
      // between frames instead of being compared directly.
      drawnRoll[w] += wrapped(drawn.roll - lastRoll[w]);
      lastRoll[w] = drawn.roll;
      // One rpm is 360 degrees in 60 seconds, or 6 degrees a second. At 600 rpm a frame adds 60
      // degrees.
      spun[w] += wheel.collider->rpm() * 6.0f * kFrame;  // rpm: 360 degrees a minute
      if (front) mostSteer = std::max(mostSteer, drawn.steer);
    }
  }
  EXPECT_GT(mostSteer, 10.0f) << "the steering input did not turn the front tyres";
  for (std::size_t w = 0; w < 4; ++w) {
    EXPECT_GT(spun[w], 720.0f) << "wheel " << w << " hardly turned, so the roll was not tried";
    // The spin is summed from one rpm reading per frame, which only approximates a changing speed,
    // hence the slack: after 720 degrees it is 46.
    EXPECT_NEAR(drawnRoll[w], spun[w], 0.05f * spun[w] + 10.0f) << "wheel " << w;
  }
}

// GoogleTest allows only letters, digits and underscores in these names, so "Badger 4x4" becomes
// "Badger4x4".
INSTANTIATE_TEST_SUITE_P(KitCars, KitCarModel, ::testing::ValuesIn(kCarNames), [](const auto& param) {
  std::string name = param.param;
  std::erase(name, ' ');
  return name;
});

// Each car is its own shape, not one body in four colours.
TEST(KitCarModels, EveryKitCarHasItsOwnShape) {
  KitCarWorld world;
  std::vector<std::vector<glm::vec3>> bodies;
  for (const std::string& name : kCarNames) {
    // All cars are placed on the same spot, which does no harm because this world is never
    // stepped.
    const engine::MeshRenderer* paint = rendererAt(world.place(name).sceneObject(), "Look/Paint");
    ASSERT_NE(paint, nullptr) << name;
    bodies.push_back(paint->sceneObject().getComponent<engine::MeshFilter>()->sharedMesh()->vertices());
  }
  for (std::size_t a = 0; a < bodies.size(); ++a) {
    // Each pair is compared once, six for four cars. The vertex lists must differ, so cars that
    // share a mesh fail whatever their colours.
    for (std::size_t b = a + 1; b < bodies.size(); ++b) EXPECT_NE(bodies[a], bodies[b]) << kCarNames[a] << " and " << kCarNames[b];
  }
}

TEST(KitCarModels, ACarWithoutItsLookFileIsRefusedNamingIt) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kit-car-looks-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Only the car's data file is copied, so its look file under looks/ is missing from the folder.
  std::filesystem::copy_file(kCars / "sparrow.json", folder / "sparrow.json");
  try {
    kitrace::registerKitCarTemplates(folder);
    // ADD_FAILURE records the failure without leaving the test, so the folder is still removed at
    // the end.
    ADD_FAILURE() << "a car without a look was registered";
  } catch (const kit::DataError& error) {
    EXPECT_NE(std::string(error.what()).find("looks/sparrow.json"), std::string::npos) << error.what();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
