/*
 * Checks the camera's mapping between world and screen, and how the main camera and the ordered
 * list of cameras are chosen. Projection is tested both ways: a point goes to pixels, and a ray
 * through that pixel must lead back to it.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"

namespace {

using engine::Camera;
using engine::Engine;

TEST(Camera, ProjectsWorldPointsToPixelsAndBackAlongARay) {
  Engine engine;
  auto& camera = engine.createObject("Camera").addComponent<Camera>();
  camera.transform().setPosition({0, 1, -10});
  const glm::vec2 screen{1280, 720};

  // A point straight ahead lands in the middle of the 1280 x 720 screen, and z is its distance
  // from the camera: from -10 to 0 is 10.
  const glm::vec3 ahead = camera.worldToScreenPoint({0, 1, 0}, screen);
  EXPECT_NEAR(ahead.x, 640.0f, 1e-3f);
  EXPECT_NEAR(ahead.y, 360.0f, 1e-3f);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  const glm::vec3 right = camera.worldToScreenPoint({1, 2, 0}, screen);
  EXPECT_GT(right.x, 640.0f) << "world right is screen right";
  EXPECT_GT(right.y, 360.0f) << "world up is screen up";
  EXPECT_LT(camera.worldToScreenPoint({0, 1, -20}, screen).z, 0.0f) << "behind the camera";

  const engine::Ray ray = camera.screenPointToRay({right.x, right.y}, screen);
  // Follows the ray until it meets the plane z = 0, where the projected point (1, 2, 0) lies.
  const float along = (0.0f - ray.origin.z) / ray.direction.z;
  const glm::vec3 back = ray.origin + ray.direction * along;
  EXPECT_NEAR(back.x, 1.0f, 1e-3f);
  EXPECT_NEAR(back.y, 2.0f, 1e-3f);

  camera.transform().setEulerAngles({0, 90, 0});  // now looking along +X
  EXPECT_NEAR(camera.worldToScreenPoint({10, 1, -10}, screen).x, 640.0f, 1e-2f);
  // Equal near and far planes leave no depth between them, so they are refused.
  EXPECT_THROW(camera.setClipPlanes(1.0f, 1.0f), std::invalid_argument);
}

TEST(Camera, MainIsTheActiveEnabledTaggedCameraAndAllAreOrderedByDepth) {
  Engine engine;
  auto& overlay = engine.createObject("Overlay").addComponent<Camera>();
  overlay.setDepth(5);
  auto& disabledMain = engine.createObject("Old main").addComponent<Camera>();
  disabledMain.sceneObject().setTag("MainCamera");
  // It has the tag but is disabled, so it is neither the main camera nor in the list.
  disabledMain.setEnabled(false);
  auto& main = engine.createObject("Main").addComponent<Camera>();
  main.sceneObject().setTag("MainCamera");
  main.setDepth(-1);
  EXPECT_EQ(Camera::main(engine), &main);
  // Ordered by depth, -1 before 5, although the overlay was created first.
  EXPECT_EQ(Camera::allCameras(engine), (std::vector<Camera*>{&main, &overlay}));
  main.sceneObject().setActive(false);
  // The overlay is still active but lacks the tag, so it does not step in as main.
  EXPECT_EQ(Camera::main(engine), nullptr);
}

}  // namespace
