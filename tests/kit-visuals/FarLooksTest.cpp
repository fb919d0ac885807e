// A set of scenery meshes switches each between its near and far look by the main camera's
// distance to the mesh's bounds; a mesh with no far look is hidden beyond the reach.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/FarLooks.h"

namespace {

TEST(FarLooks, EachMeshShowsItsNearLookWithinTheReachOfItsBoundsAndItsFarLookBeyond) {
  engine::Engine engine{engine::EngineOptions{1, {}, "test", false}};
  engine::SceneObject& scenery = engine.createObject("Scenery");
  scenery.transform().setPosition({1000.0f, 0.0f, 0.0f});  // distances are measured in its space
  auto& looks = scenery.addComponent<kit::FarLooks>();
  looks.reach = 100.0f;
  const engine::MeshPtr nearBox = engine::meshes::box({20.0f, 1.0f, 20.0f});  // 10 m each way from its centre
  const engine::MeshPtr farBox = engine::meshes::box({20.0f, 1.0f, 20.0f});
  const auto material = kit::plainMaterial("Prop", {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
  engine::SceneObject& switching = kit::meshChild(engine, scenery.transform(), "Switching", nearBox, material);
  engine::SceneObject& hiding = kit::meshChild(engine, scenery.transform(), "Hiding", nearBox, material);
  looks.add(switching, nearBox, farBox);
  looks.add(hiding, nearBox, nullptr);
  engine::SceneObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<engine::Camera>();

  struct Case {
    float x;  // the camera's distance along x from the scenery's origin
    bool far;
  };
  // The bounds reach 10 m out, so the switch is at 110 m, both ways and again.
  for (const Case c : {Case{0.0f, false}, Case{109.0f, false}, Case{111.0f, true}, Case{500.0f, true}, Case{-105.0f, false}}) {
    camera.transform().setPosition({1000.0f + c.x, 0.0f, 0.0f});
    engine.step(1.0f / 60.0f);
    const auto* switched = switching.getComponent<engine::MeshFilter>();
    EXPECT_EQ(switched->sharedMesh(), c.far ? farBox : nearBox) << "camera at " << c.x;
    EXPECT_TRUE(switching.getComponent<engine::MeshRenderer>()->enabled()) << "camera at " << c.x;
    EXPECT_EQ(hiding.getComponent<engine::MeshRenderer>()->enabled(), !c.far) << "camera at " << c.x;
  }
}

}  // namespace
