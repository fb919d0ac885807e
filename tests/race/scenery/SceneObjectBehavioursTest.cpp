/*
 * Exercises five small scenery behaviours, each by adding the component to a fresh object,
 * changing what it reacts to and reading the effect back from the object. Behaviours that work
 * over time need frames stepped in between; the hiding and colouring ones are checked with no
 * frame run. Graphics quality lives in static kit::GameOptions, outside any scene, so the test
 * that depends on it sets it before adding its component.
 */
#include <set>
#include <tuple>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Transform.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/CarController.h"
#include "platform/kit/GameOptions.h"
#include "platform/physics/Rigidbody.h"
#include "race/scenery/HideObjectForBuildStandalone.h"
#include "race/scenery/HideObjectIfShadowsEnabled.h"
#include "race/scenery/ProjectorStabilizationTransform.h"
#include "race/scenery/Rotater.h"
#include "race/scenery/SetRandomColorForMaterial.h"
#include "tests/race/scenery/SceneryScene.h"

namespace {

using scenerytest::SceneryScene;

TEST(Rotater, SpinsAboutTheVerticalWhileDraggedAndStopsPushingOnRelease) {
  SceneryScene scene;
  engine::SceneObject& showroomCar = scene.engine.createObject("ShowroomCar");
  auto& body = showroomCar.addComponent<physics::Rigidbody>();
  // Without gravity or angular drag, the spin changes only through the torque under test. With
  // drag left on, the spin would decay after release and the closing comparison would fail.
  body.setUseGravity(false);
  body.setAngularDrag(0.0f);
  auto& rotater = showroomCar.addComponent<race::Rotater>();
  // The axis is already moved before any drag begins, so the first check shows that mouse movement
  // alone does not turn the car.
  scene.engine.input().setAxis("Mouse X", 2.0f);
  scene.frames(3);
  EXPECT_EQ(body.angularVelocity(), glm::vec3(0.0f)) << "no drag, no spin";

  engine::deliverDrag(showroomCar, engine::PointerEvent{});
  ASSERT_TRUE(rotater.dragging);
  scene.frames(3);
  const glm::vec3 spin = body.angularVelocity();
  EXPECT_LT(spin.y, 0.0f) << "a drag to the right turns it about the world's downward axis";
  EXPECT_NEAR(spin.x, 0.0f, 1e-6f);
  EXPECT_NEAR(spin.z, 0.0f, 1e-6f);

  // The button goes down for one frame and up in the next, because a release needs a press before
  // it. The spin is sampled only afterwards, so whatever the last dragged frames add is not
  // counted.
  scene.engine.input().setMouseButton(0, true);
  scene.frames(1);
  scene.engine.input().setMouseButton(0, false);
  scene.frames(1);
  EXPECT_FALSE(rotater.dragging);
  const glm::vec3 released = body.angularVelocity();
  scene.frames(3);
  EXPECT_NEAR(body.angularVelocity().y, released.y, 1e-3f) << "no more torque once released";

  // No frame runs between these two calls, so only the pointer-up event can have ended this drag.
  engine::deliverDrag(showroomCar, engine::PointerEvent{});
  engine::deliverPointerUp(showroomCar, engine::PointerEvent{});
  EXPECT_FALSE(rotater.dragging) << "a finger that lifts releases no mouse button but ends the drag";
}

TEST(HideObjectIfShadowsEnabled, ShownExactlyWhileShadowsAreOffAndLetsGoWhenDestroyed) {
  SceneryScene scene;
  // Shadows are on before the component exists, so it has to look at the current quality when
  // added and not only at later changes. Qualities 1 and 2 hide the blob, 0 shows it.
  kit::GameOptions::setQuality(2);
  // Counted relative to this start value, since the event outlives the scene and may have other
  // listeners.
  const std::size_t listenersBefore = kit::GameOptions::qualityChanged().listenerCount();
  engine::SceneObject& blob = scene.engine.createObject("ShadowBlob");
  blob.addComponent<race::HideObjectIfShadowsEnabled>();
  EXPECT_FALSE(blob.activeSelf());

  kit::GameOptions::setQuality(0);
  EXPECT_TRUE(blob.activeSelf());
  kit::GameOptions::setQuality(1);
  EXPECT_FALSE(blob.activeSelf());

  scene.engine.destroy(blob);
  EXPECT_EQ(kit::GameOptions::qualityChanged().listenerCount(), listenersBefore);
  kit::GameOptions::setQuality(0);  // reaches nothing freed
}

TEST(HideObjectForBuildStandalone, HidesItsObjectOnlyOffMobile) {
  for (const bool mobile : {false, true}) {
    engine::EngineOptions options;
    options.mobilePlatform = mobile;
    // The platform is chosen when the engine is made, so each case builds its own engine instead
    // of using SceneryScene, whose options are fixed.
    engine::Engine engine(options);
    engine::SceneObject& pedals = engine.createObject("TouchPedals");
    pedals.addComponent<race::HideObjectForBuildStandalone>();
    EXPECT_EQ(pedals.activeSelf(), mobile) << (mobile ? "mobile" : "desktop");
  }
}

TEST(ProjectorStabilizationTransform, StaysLevelAlongTheCarsHeading) {
  SceneryScene scene;
  engine::SceneObject& car = scene.engine.createObject("Car");
  // Kinematic, so that physics leaves the pose set below alone during the frame.
  car.addComponent<physics::Rigidbody>().setKinematic(true);
  car.addComponent<kit::CarController>();
  // The projector hangs two levels below the car, so looking at the direct parent alone would not
  // find the CarController.
  engine::SceneObject& chassis = scene.engine.createObject("Chassis", &car.transform());
  engine::SceneObject& projector = scene.engine.createObject("Projector", &chassis.transform());
  projector.addComponent<race::ProjectorStabilizationTransform>();
  car.transform().setLocalEulerAngles({-20.0f, 30.0f, 15.0f});  // nose up, heading 30 degrees, rolled
  scene.frames(1);

  // Only the 30 degree heading survives: forward is (0.5, 0, 0.866), with the 20 degrees of pitch
  // and 15 of roll gone.
  const glm::vec3 heading = glm::normalize(glm::vec3(std::sin(glm::radians(30.0f)), 0.0f, std::cos(glm::radians(30.0f))));
  EXPECT_NEAR(glm::distance(projector.transform().forward(), heading), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(projector.transform().up(), glm::vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST(ProjectorStabilizationTransform, WithoutACarAboveItRemovesItself) {
  SceneryScene scene;
  // A Ref turns false once its object is destroyed; a plain reference would dangle after the
  // frame.
  engine::Ref<engine::SceneObject> projector(scene.engine.createObject("Projector"));
  projector->addComponent<race::ProjectorStabilizationTransform>();
  scene.frames(1);
  EXPECT_FALSE(projector);
  EXPECT_TRUE(scene.engine.log().capture().contains(engine::LogLevel::Error, "CarController not found in parent"));
}

TEST(SetRandomColorForMaterial, EachCloneGetsOneColourOfTheListAndTheSharedMaterialStays) {
  SceneryScene scene;
  const std::vector<engine::Color> paints = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  engine::SceneObject& parked = scene.engine.createTemplate("ParkedCar");
  auto& renderer = parked.addComponent<engine::MeshRenderer>();
  renderer.setSharedMaterial(std::make_shared<engine::Material>("CarPaint"));
  parked.addComponent<race::SetRandomColorForMaterial>().Colors = paints;

  std::set<std::tuple<float, float, float>> seen;
  // With even draws, 30 clones miss one of the three colours with a chance of about 3 * (2/3)^30,
  // or 0.0016 percent.
  for (int i = 0; i < 30; ++i) {
    const auto& copy = *scene.engine.instantiate(parked).getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(copy.hasPropertyBlock());
    const engine::Color paint = copy.propertyBlock().getColor("_Color");
    EXPECT_NE(std::find(paints.begin(), paints.end(), paint), paints.end());
    seen.insert({paint.r, paint.g, paint.b});
  }
  EXPECT_EQ(seen.size(), paints.size()) << "every colour is drawn";
  // The colour goes into each clone's property block. Written to the shared material, it would
  // repaint all the clones at once.
  EXPECT_FALSE(renderer.sharedMaterial()->hasColor("_Color"));

  engine::SceneObject& plain = scene.engine.createObject("PlainCar");
  auto& plainRenderer = plain.addComponent<engine::MeshRenderer>();
  plain.addComponent<race::SetRandomColorForMaterial>();
  EXPECT_FALSE(plainRenderer.hasPropertyBlock()) << "an empty list paints nothing";
}

}  // namespace
