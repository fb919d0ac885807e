#include "content/pictures/TrackMaps.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "content/pictures/Drawing.h"
#include "platform/engine/ui/PicturePainter.h"
#include "platform/kit/TrackData.h"

namespace content::pictures {

namespace {

namespace shapes = engine::ui::shapes;
using engine::ui::PicturePainter;

constexpr int side = 256;

void cardPlate(PicturePainter& p, const CityLook& city) {
  p.fillGradient(shapes::roundedRect({0, 0}, {side, side}, 28), shade(city.tint, 0.45f), shade(city.tint, 0.18f));
  // A faint grid, as on a map.
  for (int i = 1; i < 8; ++i) {
    const float at = static_cast<float>(i) * side / 8.0f;
    p.fill(shapes::merged({shapes::rect({at, 8}, {at + 1, side - 8}), shapes::rect({8, at}, {side - 8, at + 1})}),
           {1.0f, 1.0f, 1.0f, 0.06f});
  }
}

}  // namespace

std::vector<glm::vec2> fitToSquare(const std::vector<glm::vec2>& points, float squareSide, float margin) {
  if (points.empty()) return {};
  glm::vec2 lo = points.front();
  glm::vec2 hi = points.front();
  for (const glm::vec2& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec2 extent = hi - lo;
  const float room = squareSide - 2.0f * margin;
  const float scale = room / std::max({extent.x, extent.y, 1e-3f});
  const glm::vec2 offset = glm::vec2(squareSide) * 0.5f - extent * scale * 0.5f;
  std::vector<glm::vec2> out;
  out.reserve(points.size());
  // Drawn as seen from above with north up: the data's forward axis runs up the picture.
  for (const glm::vec2& p : points) out.push_back({offset.x + (p.x - lo.x) * scale, squareSide - offset.y - (p.y - lo.y) * scale});
  return out;
}

engine::TexturePtr drawTrackMap(const CityLook& city, const std::filesystem::path& trackFile, const std::string& name) {
  const kit::TrackData track = kit::loadTrack(trackFile);
  std::vector<glm::vec2> ground;
  for (const glm::vec3& p : track.wayPoints) ground.push_back({p.x, p.z});
  const std::vector<glm::vec2> line = fitToSquare(ground, static_cast<float>(side), 30.0f);
  PicturePainter p(side, side);
  cardPlate(p, city);
  p.fill(shapes::stroke(line, 22.0f, true), {0.0f, 0.0f, 0.0f, 0.35f});
  p.fill(shapes::stroke(line, 16.0f, true), {0.92f, 0.93f, 0.96f, 1.0f});
  p.fill(shapes::stroke(line, 10.0f, true), {0.22f, 0.23f, 0.28f, 1.0f});
  if (line.size() >= 2) {
    // The start line across the road at the first way point, and the way the race runs.
    const glm::vec2 along = glm::normalize(line[1] - line[0]);
    const glm::vec2 across{-along.y, along.x};
    p.fill(shapes::stroke({line[0] - across * 11.0f, line[0] + across * 11.0f}, 5.0f), {1.0f, 1.0f, 1.0f, 1.0f});
    const glm::vec2 tip = line[0] + along * 26.0f;
    p.fill(shapes::polygon({tip, tip - along * 12.0f + across * 8.0f, tip - along * 12.0f - across * 8.0f}), city.tint);
  }
  return p.finish(name);
}

engine::TexturePtr drawLockedTrack(const CityLook& city, const std::string& name) {
  PicturePainter p(side, side);
  cardPlate(p, city);
  const engine::Color lock{1.0f, 1.0f, 1.0f, 0.85f};
  p.fill(shapes::arc({128, 112}, 26, 3.14159f, 6.28318f, 12), lock);
  p.fill(shapes::merged({shapes::rect({96, 106}, {108, 126}), shapes::rect({148, 106}, {160, 126})}), lock);
  p.fill(shapes::roundedRect({86, 122}, {170, 184}, 10), lock);
  p.fill(shapes::merged({shapes::circle({128, 146}, 8), shapes::rect({125, 146}, {131, 166})}), shade(city.tint, 0.3f));
  return p.finish(name);
}

}  // namespace content::pictures
