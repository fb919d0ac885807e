// The sky dome: seen from inside, no gap from under the horizon to the top, shaded so that it
// shows the colours asked for, and always round the main camera.
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"
#include "race/effects/SkyDome.h"

namespace {

using raceeffects::SkyLook;

// Member order matters here: C++ initialises members in the order they are declared, and the
// dome's initialiser reads the engine, the sun and the look, so it has to stay last.
struct Dome {
  engine::Engine engine{engine::EngineOptions{1, {}, "test", false}};
  glm::vec3 sunDirection = glm::normalize(glm::vec3{0.3f, -0.8f, 0.5f});
  glm::vec3 sunColor{1.0f, 0.98f, 0.95f};
  SkyLook look;
  engine::SceneObject& dome = raceeffects::addSkyDome(engine, sunDirection, sunColor, look);

  // The children are taken in order, which the tests rely on to run from the lowest band to the
  // top. The pointers are borrowed from the mesh filters and stay good only while the dome keeps
  // its meshes.
  std::vector<const engine::Mesh*> bands() const {
    std::vector<const engine::Mesh*> out;
    for (int i = 0; i < dome.transform().childCount(); ++i) {
      out.push_back(dome.transform().child(i)->sceneObject().getComponent<engine::MeshFilter>()->sharedMesh().get());
    }
    return out;
  }
};

// Gives degrees above the horizontal plane through the dome's centre: a point straight up has y
// equal to its length, so asin(1) gives 90. A point at the centre itself would divide by zero.
float elevation(glm::vec3 p) { return glm::degrees(std::asin(p.y / glm::length(p))); }

TEST(SkyDome, BandsJoinFromUnderTheHorizonToTheTopAndFaceTheirInside) {
  Dome sky;
  const auto bands = sky.bands();
  ASSERT_EQ(static_cast<int>(bands.size()), sky.look.bands);
  // Carries the top of one band over to the next, whose lowest vertex has to meet it.
  float reached = -90.0f;
  for (std::size_t b = 0; b < bands.size(); ++b) {
    // Both start at the opposite extreme, so the first vertex replaces them.
    float low = 90.0f, high = -90.0f;
    const auto& v = bands[b]->vertices();
    for (const glm::vec3& p : v) {
      EXPECT_NEAR(glm::length(p), sky.look.radius, 0.01f * sky.look.radius);
      low = std::min(low, elevation(p));
      high = std::max(high, elevation(p));
    }
    if (b == 0) {
      EXPECT_LT(low, 0.0f) << "the lowest band starts under the horizon";
    } else {
      EXPECT_NEAR(low, reached, 0.01f) << "band " << b << " leaves a gap or overlaps";
    }
    reached = high;
    // Culling keeps fronts only: every face must turn its front to the dome's centre.
    const auto& t = bands[b]->triangles();
    // Writing i + 2 < size avoids the unsigned wrap-around that size - 2 would give for an empty
    // list. The sum of the three corners points from the centre towards the face, so a negative
    // dot product means that the face's normal points inwards.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      ASSERT_LT(glm::dot(face, v[t[i]] + v[t[i + 1]] + v[t[i + 2]]), 0.0f) << "band " << b << " face " << i / 3;
    }
  }
  EXPECT_NEAR(reached, 90.0f, 0.01f);
}

TEST(SkyDome, UnderTheSunEachBandShowsItsColourFromHorizonToZenith) {
  Dome sky;
  const auto bands = sky.bands();
  for (std::size_t b = 0; b < bands.size(); ++b) {
    const engine::SceneObject& band = sky.dome.transform().child(static_cast<int>(b))->sceneObject();
    const engine::Color given = *band.getComponent<engine::MeshRenderer>()->resolvedColor(engine::Material::colorProperty);
    // The lit shader's shading of a face turned to the sun: colour times (its ambient 0.35 + sun).
    const glm::vec3 shown = glm::vec3(given.r, given.g, given.b) * (glm::vec3(0.35f) + sky.sunColor);
    // Runs from 0 at the lowest band to 1 at the top one, so with five bands the middle one gets
    // 0.5. It needs at least two bands, as one would divide by zero.
    const float t = static_cast<float>(b) / static_cast<float>(bands.size() - 1);
    const glm::vec3 wanted = glm::mix(glm::vec3(sky.look.horizon.r, sky.look.horizon.g, sky.look.horizon.b),
                                      glm::vec3(sky.look.zenith.r, sky.look.zenith.g, sky.look.zenith.b), t);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(shown[c], wanted[c], 1e-4f) << "band " << b << " channel " << c;
    // The normals point at the sun and not along the surface, so the light is the same across a
    // whole band. Real surface normals would shade it and break the colour match above.
    for (const glm::vec3& n : bands[b]->normals()) EXPECT_GT(glm::dot(n, -sky.sunDirection), 0.999f);
  }
}

TEST(SkyDome, FollowsTheMainCameraWhereverItGoes) {
  Dome sky;
  engine::SceneObject& camera = sky.engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<engine::Camera>();
  // The second place is far from the origin, where a dome that stood still would be plainly left
  // behind.
  for (const glm::vec3 to : {glm::vec3{0.0f, 2.0f, 0.0f}, glm::vec3{1200.0f, 40.0f, -900.0f}}) {
    camera.transform().setPosition(to);
    sky.engine.step(1.0f / 60.0f);
    EXPECT_EQ(sky.dome.transform().position(), to);
  }
}

}  // namespace
