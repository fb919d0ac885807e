// What the renderer is given to draw: which meshes, in which colours, from which cameras, under
// which light and grading.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/frontend/FrameScene.h"

namespace {

// Builds small scenes in a fresh engine and inspects the frame description gathered from them,
// without opening a window. Tests add solids, cameras or a light, then call gather, which reads
// the engine's current state into lists of draws and cameras plus one sun. The solids share one
// material by default, so a colour set on it reaches all of them unless a test gives a renderer
// something of its own. Changes have to be made before gather for the result to show them.
struct SceneFixture : ::testing::Test {
  engine::Engine engine;
  engine::MaterialPtr paint = std::make_shared<engine::Material>("Paint");

  engine::MeshRenderer& solid(const char* name, glm::vec3 at = glm::vec3(0.0f)) {
    engine::SceneObject& object = engine.createObject(name);
    object.transform().setPosition(at);
    object.addComponent<engine::MeshFilter>().setSharedMesh(engine::meshes::box());
    auto& renderer = object.addComponent<engine::MeshRenderer>();
    renderer.setSharedMaterial(paint);
    return renderer;
  }
  // Returns a reference, so a missing filter has to throw instead of passing on a null pointer.
  static engine::MeshFilter& filterOf(const engine::MeshRenderer& renderer) {
    auto* filter = renderer.getComponent<engine::MeshFilter>();
    if (!filter) throw std::logic_error("a solid has a mesh filter");
    return *filter;
  }
  // The size fixes the pixel viewports: half of 640 x 480 is 320 x 240.
  frontend::FrameScene gather() { return frontend::gatherScene(engine, {640, 480}); }
};

TEST_F(SceneFixture, ColoursComeFromTheSharedMaterialUnlessAPropertyBlockOverridesThem) {
  paint->setColor(engine::colors::red);
  solid("A");
  auto& b = solid("B");
  // The block belongs to B alone. It overrides colour and smoothness, so B stays green at 0.9 when
  // the shared material turns blue, while A follows the material and keeps the default smoothness.
  engine::MaterialPropertyBlock block;
  block.setColor("_Color", engine::colors::green);
  block.setFloat("_Smoothness", 0.9f);
  b.setPropertyBlock(block);
  paint->setColor(engine::colors::blue);  // a change to the shared material reaches every user

  const frontend::FrameScene frame = gather();
  ASSERT_EQ(frame.draws.size(), 2u);
  EXPECT_EQ(frame.draws[0].color, engine::colors::blue);
  EXPECT_FLOAT_EQ(frame.draws[0].smoothness, frontend::defaultSmoothness);
  EXPECT_EQ(frame.draws[1].color, engine::colors::green);
  EXPECT_FLOAT_EQ(frame.draws[1].smoothness, 0.9f);
}

// Each of the first three solids lacks exactly one thing needed for drawing: an active object, an
// enabled renderer or a mesh. One draw in total therefore shows that each condition is enough to
// leave a solid out.
TEST_F(SceneFixture, InactiveObjectsDisabledRenderersAndEmptyFiltersAreNotDrawn) {
  solid("Hidden").sceneObject().setActive(false);
  solid("Disabled").setEnabled(false);
  filterOf(solid("No mesh")).setSharedMesh(nullptr);
  auto& shown = solid("Shown", {1.0f, 2.0f, 3.0f});
  const frontend::FrameScene frame = gather();
  ASSERT_EQ(frame.draws.size(), 1u);
  EXPECT_EQ(frame.draws[0].mesh, filterOf(shown).sharedMesh());
  // The fourth column of the model matrix holds the translation, which is the object's position
  // here.
  EXPECT_EQ(glm::vec3(frame.draws[0].model[3]), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(SceneFixture, TransparentMeshesComeAfterOpaqueOnesFarthestFirst) {
  engine::SceneObject& eye = engine.createObject("Camera");
  eye.addComponent<engine::Camera>();
  auto glass = [&](const char* name, float z) {
    auto& r = solid(name, {0.0f, 0.0f, z});
    // material() must give this renderer a material of its own. If the alpha of 0.5 went into the
    // shared paint, the wall would become transparent too and the check on draws[0] would fail.
    r.material()->setColor({1.0f, 1.0f, 1.0f, 0.5f});
  };
  // The creation order is near, wall, far, but the expected order is wall, far, near, so keeping
  // the creation order cannot pass. Seen from the camera at the origin, z = 9 is farther than z =
  // 2. Blending needs the farther surface in the picture before the nearer one covers it.
  glass("Near glass", 2.0f);
  solid("Wall", {0.0f, 0.0f, 1.0f});
  glass("Far glass", 9.0f);
  const frontend::FrameScene frame = gather();
  ASSERT_EQ(frame.draws.size(), 3u);
  EXPECT_FALSE(frame.draws[0].transparent());
  EXPECT_FLOAT_EQ(frame.draws[1].model[3].z, 9.0f);
  EXPECT_FLOAT_EQ(frame.draws[2].model[3].z, 2.0f);
}

// The overlay is created first but has depth 5, so it must come after the main camera at -1. Its
// viewport is given in fractions of the target: 0.5 * 640 = 320 and 0.5 * 480 = 240. The disabled
// camera adds no entry.
TEST_F(SceneFixture, CamerasInDepthOrderWithPixelViewports) {
  auto& overlay = engine.createObject("Overlay").addComponent<engine::Camera>();
  overlay.setDepth(5.0f);
  overlay.setViewport({0.5f, 0.5f, 0.5f, 0.5f});
  overlay.setBackgroundColor(engine::colors::black);
  engine.createObject("Main").addComponent<engine::Camera>().setDepth(-1.0f);
  engine.createObject("Off").addComponent<engine::Camera>().setEnabled(false);
  const frontend::FrameScene frame = gather();
  ASSERT_EQ(frame.cameras.size(), 2u);
  EXPECT_EQ(frame.cameras[0].viewport, glm::ivec4(0, 0, 640, 480));
  EXPECT_EQ(frame.cameras[1].viewport, glm::ivec4(320, 240, 320, 240));
  EXPECT_EQ(frame.cameras[1].background, engine::colors::black);
}

TEST_F(SceneFixture, TheSunShinesAlongItsForwardAxisWithItsIntensity) {
  EXPECT_EQ(gather().sun.color, glm::vec3(0.0f)) << "no light: ambient only";
  engine::SceneObject& sun = engine.createObject("Sun");
  // Pitching by 90 degrees about x turns the forward axis straight down, hence a y of -1. The
  // rotation goes through trigonometry, so the direction gets a tolerance.
  sun.transform().setEulerAngles({90.0f, 0.0f, 0.0f});
  auto& light = sun.addComponent<engine::Light>();
  light.setColor({1.0f, 0.5f, 0.0f, 1.0f});
  light.setIntensity(2.0f);
  const frontend::SunLight lit = gather().sun;
  EXPECT_NEAR(lit.direction.y, -1.0f, 1e-5f);
  // Colour times intensity, (1, 0.5, 0) * 2 = (2, 1, 0). The result is not limited to 1, and
  // doubling is exact in floating point, so equality holds.
  EXPECT_EQ(lit.color, glm::vec3(2.0f, 1.0f, 0.0f));
}

}  // namespace
