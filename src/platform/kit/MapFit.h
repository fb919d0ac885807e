#pragma once
// How a track's centre line (ground x and z in metres) lies on a square map picture: the shape
// kept and centred, seen from above with the data's forward axis up the picture. The track cards
// and the race's minimap draw the line through it, and the minimap puts each car on it the same way.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kit {

class MapFit {
 public:
  MapFit() = default;
  // Fits the points into a square of `side` pixels less `margin` on every edge.
  static MapFit around(const std::vector<glm::vec2>& ground, float side, float margin);
  // The x and z of each point.
  static std::vector<glm::vec2> groundOf(const std::vector<glm::vec3>& points);

  // Pixels from the picture's top left, y down.
  glm::vec2 pixelAt(glm::vec2 ground) const;
  glm::vec2 pixelAt(glm::vec3 world) const { return pixelAt(glm::vec2(world.x, world.z)); }
  float side() const noexcept { return side_; }

 private:
  glm::vec2 low_{0.0f};
  glm::vec2 offset_{0.0f};
  float scale_ = 1.0f;
  float side_ = 1.0f;
};

}  // namespace kit
