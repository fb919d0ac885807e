/*
 * Describes the oval by distance along its centre line and turns that line into triangle meshes.
 * centreAt maps a distance to a point and progressOf maps a point back to a distance, and both
 * must split the lap into the same four stretches in the same order. The mesh builders sample the
 * line through outline and join each sample to the next, the last to the first, which closes the
 * loop. Nothing is cached, so a changed dimension takes effect at the next call.
 */
#include "bench/physics/OvalTrack.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace bench {
namespace {

// The centre line, sampled, with the outward side direction at each sample.
struct Sample {
  glm::vec3 point;
  glm::vec3 side;
};

std::vector<Sample> outline(const OvalTrack& t) {
  std::vector<Sample> samples;
  // Samples are spread evenly over the lap, straights included: the default 64 segments give 136
  // samples, about 5.7 m apart on a 777 m lap.
  const int steps = t.segments * 2 + 8;
  for (int i = 0; i < steps; ++i) {
    const float s = t.length() * static_cast<float>(i) / static_cast<float>(steps);
    const glm::vec3 here = t.centreAt(s);
    const glm::vec3 ahead = t.centreAt(s + 0.5f);
    const glm::vec3 forward = glm::normalize(ahead - here);
    // A quarter turn of the forward direction: heading +z on the first straight gives +x, away
    // from the middle of the oval.
    samples.push_back({here, glm::vec3(forward.z, 0.0f, -forward.x)});
  }
  return samples;
}

// The corners must follow the outline of the quad, as it is split along a-c. Vertices are not
// shared between quads.
void addQuad(physics::CollisionMesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), {a, b, c, d});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

float OvalTrack::length() const { return 2.0f * straight + 2.0f * glm::pi<float>() * radius; }

// Starts at the beginning of the +z straight on x = +radius, runs anticlockwise seen from above.
glm::vec3 OvalTrack::centreAt(float s) const {
  const float lap = length();
  // fmod keeps the sign of its input, so a lap is added and the remainder taken again: -8 becomes
  // lap - 8, and a positive s does not end up beyond the lap.
  s = std::fmod(std::fmod(s, lap) + lap, lap);
  const float bend = glm::pi<float>() * radius;
  if (s < straight) return {radius, 0.0f, s};
  s -= straight;
  if (s < bend) {
    const float a = s / radius;
    return {radius * std::cos(a), 0.0f, straight + radius * std::sin(a)};
  }
  s -= bend;
  if (s < straight) return {-radius, 0.0f, straight - s};
  s -= straight;
  const float a = s / radius + glm::pi<float>();
  return {radius * std::cos(a), 0.0f, radius * std::sin(a)};
}

float OvalTrack::progressOf(glm::vec3 p) const {
  const float bend = glm::pi<float>() * radius;
  // Between the bends only the sign of x picks the straight. With the defaults, (-60, 0, 50) gives
  // 200 + 188.5 + 150 = 538.5.
  if (p.z >= 0.0f && p.z <= straight) return p.x >= 0.0f ? p.z : straight + bend + (straight - p.z);
  if (p.z > straight) {
    const float a = std::atan2(p.z - straight, p.x);
    return straight + radius * a;
  }
  const float a = std::atan2(p.z, p.x);  // negative below the start
  // The angle runs from -pi to 0 here, so adding pi measures it from the start of this bend: (0,
  // 0, -60) gives about 682.7.
  return 2.0f * straight + bend + radius * (a + glm::pi<float>());
}

std::shared_ptr<physics::CollisionMesh> OvalTrack::roadMesh() const {
  auto mesh = std::make_shared<physics::CollisionMesh>();
  const std::vector<Sample> samples = outline(*this);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Sample& a = samples[i];
    const Sample& b = samples[(i + 1) % samples.size()];
    const float w = halfWidth + 2.0f;  // the road runs under the walls
    // Inner edge first, then outer, so that (b - a) x (c - a) points up.
    addQuad(*mesh, a.point - a.side * w, b.point - b.side * w, b.point + b.side * w, a.point + a.side * w);
  }
  return mesh;
}

std::shared_ptr<physics::CollisionMesh> OvalTrack::wallMesh(float offset, float height) const {
  auto mesh = std::make_shared<physics::CollisionMesh>();
  const std::vector<Sample> samples = outline(*this);
  const glm::vec3 up(0.0f, height, 0.0f);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A positive offset moves the wall to the outside of the oval and a negative one to the
    // inside.
    const glm::vec3 a = samples[i].point + samples[i].side * offset;
    const glm::vec3 b = samples[(i + 1) % samples.size()].point + samples[(i + 1) % samples.size()].side * offset;
    addQuad(*mesh, a, b, b + up, a + up);
  }
  return mesh;
}

}  // namespace bench
