/*
 * Paints the square track pictures. Centre-line points pass through fitToSquare, which turns them
 * into pixels, and drawRoad then strokes them over a plate already laid down. Both card pictures
 * share cardPlate, while the minimap has its own plate. Later fills cover earlier ones, so the
 * order of the calls is the order of the layers.
 */
#include "content/pictures/TrackMaps.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "content/pictures/Drawing.h"
#include "platform/engine/ui/PicturePainter.h"
#include "platform/kit/MapFit.h"
#include "platform/kit/TrackData.h"

namespace content::pictures {

namespace {

namespace shapes = engine::ui::shapes;
using engine::ui::PicturePainter;


void cardPlate(PicturePainter& p, const CityLook& city) {
  p.fillGradient(shapes::roundedRect({0, 0}, {mapSide, mapSide}, 28), shade(city.tint, 0.45f), shade(city.tint, 0.18f));
  // A faint grid, as on a map.
  for (int i = 1; i < 8; ++i) {
    // With a side of 256 the grid lines fall at 32, 64 and so on to 224; i starts at 1 and stops
    // at 7 so that none lies on the plate's border.
    const float at = static_cast<float>(i) * mapSide / 8.0f;
    p.fill(shapes::merged({shapes::rect({at, 8}, {at + 1, mapSide - 8}), shapes::rect({8, at}, {mapSide - 8, at + 1})}),
           {1.0f, 1.0f, 1.0f, 0.06f});
  }
}

// The road along the fitted line, with its start line and an arrow the way the race runs.
void drawRoad(PicturePainter& p, const std::vector<glm::vec2>& line, engine::Color arrow) {
  // Three closed strokes of falling width on one line: the shadow, the light kerb, then the dark
  // road. Each leaves a rim of the one below, (16 - 10) / 2 = 3 pixels of kerb a side, so the
  // order must stay.
  p.fill(shapes::stroke(line, 22.0f, true), {0.0f, 0.0f, 0.0f, 0.35f});
  p.fill(shapes::stroke(line, 16.0f, true), {0.92f, 0.93f, 0.96f, 1.0f});
  p.fill(shapes::stroke(line, 10.0f, true), {0.22f, 0.23f, 0.28f, 1.0f});
  // The direction of the race comes from the first two points, so a shorter line gets no start
  // mark.
  if (line.size() < 2) return;
  const glm::vec2 along = glm::normalize(line[1] - line[0]);
  const glm::vec2 across{-along.y, along.x};
  p.fill(shapes::stroke({line[0] - across * 11.0f, line[0] + across * 11.0f}, 5.0f), {1.0f, 1.0f, 1.0f, 1.0f});
  // With line[0] at (100, 100) and the race running to the right, the tip is (126, 100) and the
  // arrow's back corners are (114, 108) and (114, 92).
  const glm::vec2 tip = line[0] + along * 26.0f;
  p.fill(shapes::polygon({tip, tip - along * 12.0f + across * 8.0f, tip - along * 12.0f - across * 8.0f}), arrow);
}

}  // namespace

std::vector<glm::vec2> fitToSquare(const std::vector<glm::vec2>& points, float squareSide, float margin) {
  const kit::MapFit fit = kit::MapFit::around(points, squareSide, margin);
  std::vector<glm::vec2> out;
  out.reserve(points.size());
  // One fit, measured over the whole line, serves every point, so the shape is kept and the result
  // has the same order and count as the input.
  for (const glm::vec2& p : points) out.push_back(fit.pixelAt(p));
  return out;
}

engine::TexturePtr drawTrackMap(const CityLook& city, const std::filesystem::path& trackFile, const std::string& name) {
  const kit::TrackData track = kit::loadTrack(trackFile);
  const std::vector<glm::vec2> line = fitToSquare(kit::MapFit::groundOf(track.wayPoints), static_cast<float>(mapSide), mapMargin);
  PicturePainter p(mapSide, mapSide);
  cardPlate(p, city);
  drawRoad(p, line, city.tint);
  return p.finish(name);
}

engine::TexturePtr drawMiniMap(const std::vector<glm::vec3>& centreLine, const std::string& name) {
  const std::vector<glm::vec2> line = fitToSquare(kit::MapFit::groundOf(centreLine), static_cast<float>(mapSide), mapMargin);
  PicturePainter p(mapSide, mapSide);
  p.fill(shapes::roundedRect({0, 0}, {mapSide, mapSide}, 28), {0.06f, 0.08f, 0.12f, 0.55f});
  drawRoad(p, line, {1.0f, 1.0f, 1.0f, 0.9f});
  return p.finish(name);
}

engine::TexturePtr drawLockedTrack(const CityLook& city, const std::string& name) {
  PicturePainter p(mapSide, mapSide);
  cardPlate(p, city);
  const engine::Color lock{1.0f, 1.0f, 1.0f, 0.85f};
  p.fill(shapes::arc({128, 112}, 26, 3.14159f, 6.28318f, 12), lock);
  // The shackle's posts are centred on x 102 and 154, the arc's centre 128 less and plus its
  // radius 26, and run 4 pixels into the body below so that no gap shows.
  p.fill(shapes::merged({shapes::rect({96, 106}, {108, 126}), shapes::rect({148, 106}, {160, 126})}), lock);
  p.fill(shapes::roundedRect({86, 122}, {170, 184}, 10), lock);
  p.fill(shapes::merged({shapes::circle({128, 146}, 8), shapes::rect({125, 146}, {131, 166})}), shade(city.tint, 0.3f));
  return p.finish(name);
}

}  // namespace content::pictures
