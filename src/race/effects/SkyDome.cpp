#include "race/effects/SkyDome.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/kit/DrawnMesh.h"

namespace raceeffects {
namespace {

// The renderer's ambient share (its lit shader's constant).
constexpr float ambient = 0.35f;
constexpr int segments = 24;
// The lowest band reaches under the horizon, so no gap shows past the ground's edge.
constexpr float lowestDegrees = -20.0f;

// A ring of the dome between two elevations, its fronts facing inwards, its normals the sun's way.
engine::MeshPtr band(float radius, float lowDegrees, float highDegrees, glm::vec3 towardSun) {
  std::vector<glm::vec3> vertices, normals;
  std::vector<std::uint32_t> triangles;
  const float lo = glm::radians(lowDegrees), hi = glm::radians(highDegrees);
  for (int i = 0; i <= segments; ++i) {
    const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
    for (const float up : {lo, hi}) {
      vertices.push_back(radius * glm::vec3{std::cos(up) * std::cos(around), std::sin(up), std::cos(up) * std::sin(around)});
      normals.push_back(towardSun);
    }
  }
  for (std::uint32_t i = 0; i < segments; ++i) {
    const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    // Inward fronts: the face's cross product points back to the centre.
    for (auto [p, q, r] : {std::array<std::uint32_t, 3>{a, b, c}, std::array<std::uint32_t, 3>{b, d, c}}) {
      const glm::vec3 face = glm::cross(vertices[q] - vertices[p], vertices[r] - vertices[p]);
      if (glm::dot(face, vertices[p] + vertices[q] + vertices[r]) > 0.0f) std::swap(q, r);
      triangles.insert(triangles.end(), {p, q, r});
    }
  }
  auto mesh = std::make_shared<engine::Mesh>("SkyBand");
  mesh->setVertices(std::move(vertices));
  mesh->setNormals(std::move(normals));
  mesh->setTriangles(std::move(triangles));
  return mesh;
}

engine::Color mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// The colour to give a sunlit band so that it shows as `wanted` (as near as the light allows): the
// renderer shades a face turned to the sun by its ambient plus the sun's colour.
engine::Color colourUnderSun(engine::Color wanted, glm::vec3 sunColor) {
  const glm::vec3 gain = glm::vec3(ambient) + sunColor;
  const glm::vec3 base = glm::clamp(glm::vec3(wanted.r, wanted.g, wanted.b) / glm::max(gain, glm::vec3(1e-3f)), 0.0f, 1.0f);
  return {base.r, base.g, base.b, 1.0f};
}

}  // namespace

void SkyDome::lateUpdate() {
  engine::Camera* camera = followed_.get();
  if (camera == nullptr || !camera->isActiveAndEnabled() || !camera->compareTag("MainCamera")) {
    camera = engine::Camera::main(engine());
    followed_ = engine::Ref<engine::Camera>(camera);
  }
  if (camera != nullptr) transform().setPosition(camera->transform().position());
}

engine::SceneObject& addSkyDome(engine::Engine& engine, glm::vec3 sunDirection, glm::vec3 sunColor, const SkyLook& look) {
  engine::SceneObject& dome = engine.createObject("SkyDome");
  dome.addComponent<SkyDome>();
  const glm::vec3 towardSun = -glm::normalize(sunDirection);
  const int bands = std::max(look.bands, 1);
  for (int i = 0; i < bands; ++i) {
    // Bands narrow towards the horizon, where the colour changes fastest.
    const auto at = [&](int k) {
      const float t = static_cast<float>(k) / bands;
      return k == 0 ? lowestDegrees : 90.0f * t * t;
    };
    const float t = bands > 1 ? static_cast<float>(i) / (bands - 1) : 0.0f;
    kit::meshChild(engine, dome.transform(), "Band" + std::to_string(i), band(look.radius, at(i), at(i + 1), towardSun),
                   kit::plainMaterial("Sky", colourUnderSun(mix(look.horizon, look.zenith, t), sunColor), 0.0f));
  }
  return dome;
}

}  // namespace raceeffects
