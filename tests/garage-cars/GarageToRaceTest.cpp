// From the garage to the race: the real garage scene, played by taps, then a race scene whose car
// spawner clones the garage cars' templates. The race car carries exactly the extras that the
// garage showed on it, whatever was fitted to a car chosen before; the garage's figures are those of
// the car on its stand, and a drag on that car spins it on its turntable.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "GarageCarsWorld.h"
#include "arcade/spawner/TrafficVehicleController.h"
#include "content/scenes/SceneBuilders.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "menus/garage/CarSelectionController.h"
#include "platform/engine/Input.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/physics/Rigidbody.h"
#include "race/scenery/Rotater.h"

namespace garagecarstest {
namespace {

using Garage = menus::CarSelectionController;
using Spawner = arcade::TrafficVehicleController;

// Fixture that is itself a World, so each test gets a fresh engine with both scenes registered.
// The scenes are built only when a test opens them, which leaves time to set preferences first.
struct GarageToRace : ::testing::Test, World {
  GarageToRace() {
    // The garage keeps its choice in static members, which outlive a single test, so they are
    // emptied before each one.
    Garage::SelectedVechile.clear();
    Garage::numberNames.clear();
    engine.preferences().setString(foundation::keys::Singleplayer, foundation::keys::singlePlayerMode);
    engine.scenes().registerScene(foundation::scenes::Garage, foundation::scenes::vehicleSelection, content::buildGarageScene);
    // The builder captures this fixture, and running it again on each load of the race scene
    // points spawner at the new scene's component.
    engine.scenes().registerScene(foundation::scenes::firstRaceIndex, foundation::scenes::GamePlay,
                                  [this](engine::Scene& scene) { buildRace(scene); });
  }

  // The spawner with the six templates by vehicle number and one start.
  void buildRace(engine::Scene& scene) {
    engine::SceneObject& start = scene.createObject("Start");
    start.transform().setPosition({0.0f, 0.5f, 0.0f});
    engine::SceneObject& holder = scene.createObject("Spawner");
    // The holder stays inactive until the start point and templates are filled in, so the spawner
    // does not become active with empty lists.
    holder.setActive(false);
    spawner = &holder.addComponent<Spawner>();
    spawner->SpawnPoint.emplace_back(start.transform());
    // The order of garageCarNames is the vehicle numbering, so it must be kept when filling the
    // list.
    for (const std::string& name : garagecars::garageCarNames()) spawner->vehilesTemplate.emplace_back(carTemplate(name));
    holder.setActive(true);
  }

  // Loads a scene and runs 0.1 s, which is six frames, so that its objects are up before a test
  // looks at them.
  void open(int buildIndex) {
    engine.scenes().loadScene(buildIndex);
    run(0.1f);
  }

  // A press and release on the centre of the canvas's widget, routed by the scene's event system.
  void tap(const std::string& path) {
    // A failed assertion in this helper returns from the helper only; the calling test carries on
    // with its next step.
    engine::SceneObject* canvas = engine.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::Transform* widget = canvas->transform().find(path);
    ASSERT_NE(widget, nullptr) << path;
    const glm::vec2 at = widget->sceneObject().getComponent<engine::ui::RectTransform>()->worldRect().center();
    auto* events = engine::ui::EventSystem::current(engine);
    events->route(engine::ui::PointerAction::Down, at);
    events->route(engine::ui::PointerAction::Up, at);
    run(0.6f);  // the strip's tween lands
  }

  // Reads the child's own active flag, not whether its parents are active too.
  bool shown(const engine::SceneObject& car, int child) const {
    return car.transform().child(child)->sceneObject().activeSelf();
  }

  Spawner* spawner = nullptr;
};

// Plays each case through both scenes: taps in the garage, then the race, then a look at the
// spawned clone. Holder visibility and body mass are checked together, because an extra must both
// show and weigh.
TEST_F(GarageToRace, TheRaceCarCarriesOnlyTheExtrasTheGarageShowedOnIt) {
  constexpr const char* add = "UpgradesDock/Upgrades/AddUpgrades/";
  const auto car = [](const char* name) { return std::string("VehicleObj/") + name; };
  const auto extra = [&](const char* name) { return std::string(add) + name; };
  struct Case {
    const char* what;
    std::vector<std::string> taps;
    const char* raced;
    bool ramp, bumper;
    bool heavy;  // a ramp or a bumper makes the car 10000 kg
  };
  // In the second case the Jeep is given Ramp1 and Bumper0 before Cor is picked, so Cor must race
  // with neither holder shown and with its template's mass.
  const Case cases[] = {
      {"a car with extras keeps them", {car("Suv"), extra("Ramp0")}, "Suv", true, false, true},
      {"a car without extras, after a car with a ramp and a bumper",
       {car("Jeep"), extra("Ramp1"), extra("Bumper0"), car("Cor")}, "Cor", false, false, false},
      {"a car without extras pressing the extras' buttons", {car("Slingshot"), extra("Ramp0"), extra("Bumper1")},
       "Slingshot", false, false, false},
      {"a car with extras, after another car's ramp", {car("Jeep"), extra("Ramp1"), car("Lambo"), extra("Bumper2")},
       "Lambo", false, true, true},
  };
  // The cases share one fixture and nothing here clears the garage's static choice between them,
  // so each later case also starts from what the one before it left behind.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    open(foundation::scenes::Garage);
    for (const std::string& path : each.taps) tap(path);
    // Stops here if the taps did not select the intended car, since the race checks would then be
    // about another one.
    ASSERT_EQ(Garage::SelectedVechile, each.raced);
    open(foundation::scenes::firstRaceIndex);
    ASSERT_TRUE(spawner != nullptr && spawner->vehicle);
    const engine::SceneObject& raced = *spawner->vehicle;
    EXPECT_EQ(raced.name(), std::string(each.raced) + "(Clone)");
    EXPECT_EQ(shown(raced, Spawner::rampHolderChild), each.ramp);
    EXPECT_EQ(shown(raced, Spawner::bumperHolderChild), each.bumper);
    // The expected light mass comes from the template itself, so changing a car's data does not
    // break this check.
    const float templateMass = carTemplate(each.raced).getComponent<physics::Rigidbody>()->mass();
    EXPECT_FLOAT_EQ(raced.getComponent<physics::Rigidbody>()->mass(), each.heavy ? Spawner::rampOrBumperMass : templateMass);
  }
}

// Compares the sliders with figures read afresh from each car's data file, so the expectation does
// not pass through the garage's own code.
TEST_F(GarageToRace, TheFigureSlidersFollowTheCarOnTheStand) {
  open(foundation::scenes::Garage);
  engine::Transform& stats = engine.find("Canvas")->transform().find("Stats")->sceneObject().transform();
  const auto value = [&](const char* row) { return stats.find(row)->sceneObject().getComponent<engine::ui::Slider>()->value(); };
  for (const char* car : {"Jeep", "Lambo", "Ford"}) {  // the first car before any choice, then two picks
    SCOPED_TRACE(car);
    // The Jeep is deliberately not tapped: its figures must already be showing when the garage
    // opens.
    if (std::string(car) != "Jeep") tap(std::string("VehicleObj/") + car);
    const garagecars::CarFigures figures = dataOf(car).figures;
    EXPECT_FLOAT_EQ(value("Speed"), figures.speed);
    EXPECT_FLOAT_EQ(value("Acceleration"), figures.acceleration);
    EXPECT_FLOAT_EQ(value("Handling"), figures.handling);
  }
}

// Heading in degrees from the z axis towards the x axis: facing (0, 0, 1) gives 0 and facing (1,
// 0, 0) gives 90. The result wraps at 180, so differences are only meaningful away from that seam.
float headingOf(const engine::Transform& car) {
  const glm::vec3 ahead = car.forward();
  return glm::degrees(std::atan2(ahead.x, ahead.z));
}

TEST_F(GarageToRace, ADragOnTheShownCarSpinsItAndLettingGoEndsThePush) {
  open(foundation::scenes::Garage);
  run(1.0f);  // settled on the stand
  engine::Transform& turntable = engine.find("Turntable")->transform();
  const engine::Transform& car = engine.find("Jeep")->transform();
  const auto& spin = *turntable.sceneObject().getComponent<physics::Rigidbody>();
  const auto& rotater = *turntable.sceneObject().getComponent<race::Rotater>();
  auto* events = engine::ui::EventSystem::current(engine);
  // Aims 0.8 above the car's origin and projects that point to the screen, so the press lands on
  // the car wherever the camera stands.
  const glm::vec3 seen = engine::Camera::main(engine)->worldToScreenPoint(car.position() + glm::vec3(0.0f, 0.8f, 0.0f),
                                                                          events->screenSize());
  const glm::vec2 start{seen.x, seen.y};
  const glm::vec3 place = car.position();
  const float heading = headingOf(car);

  constexpr float pixelsAFrame = 20.0f;
  // The axis is given the same 20 pixels a frame as the drag below, first without a button, to
  // show that movement alone does not turn the car.
  engine.input().setAxis("Mouse X", pixelsAFrame * engine::Input::mouseAxisPerPixel);
  run(0.5f);
  EXPECT_NEAR(headingOf(car), heading, 0.01f) << "the pointer moving elsewhere turns nothing";

  // Both the button state and the routed pointer event are supplied, as a real press would give
  // both.
  engine.input().setMouseButton(0, true);
  events->route(engine::ui::PointerAction::Down, start);
  for (int frame = 1; frame <= 10; ++frame) {
    // Each position is measured from the start, so the tenth frame is 200 pixels to the right,
    // which is also where the release happens.
    events->route(engine::ui::PointerAction::Drag, start + glm::vec2(pixelsAFrame * static_cast<float>(frame), 0.0f));
    run(kFrame);
  }
  ASSERT_TRUE(rotater.dragging) << "the drag on the car reached the turntable under it";
  // A negative turn about y carries the heading from z away from x, so the heading checked next
  // must fall as well.
  EXPECT_LT(spin.angularVelocity().y, -0.5f) << "a drag to the right spins it about the downward axis";
  EXPECT_LT(headingOf(car), heading - 1.0f) << "the car turns with the turntable";

  engine.input().setMouseButton(0, false);
  events->route(engine::ui::PointerAction::Up, start + glm::vec2(10.0f * pixelsAFrame, 0.0f));
  run(kFrame);
  EXPECT_FALSE(rotater.dragging);
  // Taken one frame after the release, as the reference for the slowing; absolute values keep the
  // checks independent of the direction of spin.
  const float released = std::abs(spin.angularVelocity().y);
  float before = released;
  for (int frame = 0; frame < 30; ++frame) {
    run(kFrame);
    const float now = std::abs(spin.angularVelocity().y);
    EXPECT_LE(now, before) << "frame " << frame << " after the release: it only slows";
    before = now;
  }
  // After 30 frames, half a second, at least a fifth of the speed must be gone; the loop alone
  // would accept a spin that stayed constant.
  EXPECT_LT(before, 0.8f * released);
  EXPECT_LT(glm::distance(car.position(), place), 0.05f) << "it turns on the spot";
  EXPECT_GT(car.up().y, 0.99f) << "and stays on its wheels";
}

}  // namespace
}  // namespace garagecarstest
